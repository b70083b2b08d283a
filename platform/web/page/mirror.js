// The screen as assistive technology reads it (web_program's PageMirror): over the canvas, one
// unseen element per button, text box and text of the topmost screen or panel, in reading
// order, each where the canvas draws it, so a screen reader's finger finds it there; the texts
// to be read out as they show (an alert, the waiting line) in the polite live region. A screen
// reader's press on an element is a tap on it. The app hands over the tree only when it changed,
// and only what changed is touched: a still screen creates and changes nothing.
'use strict';

window.pebblewickMirror = {
  // Until attached nothing is shown.
  show() {},
  place() {},

  attach(Module, program) {
    const root = document.getElementById('mirror');
    const live = document.getElementById('mirror-live');
    const textField = window.pebblewickTextField;
    const byKey = new Map();  // key → element
    let nodes = [];           // the last tree, by index
    let focusing = false;     // the app's focus is being put on an element
    const indexOf = (element) => nodes.findIndex((n) => n.element === element);

    const press = (e) => {
      const index = indexOf(e.currentTarget);
      if (index < 0) return;
      e.preventDefault();
      Module._pw_mirror_press(program, index);
      Module._pw_gesture(program);
      // A phone opens its keyboard only for a field focused within the press itself.
      if (nodes[index].role === 'textbox') textField.focusFromPress();
    };
    // A screen reader (or a script) put the page's focus on an element: the app's focus goes
    // there too, so there is one focus.
    const focused = (e) => {
      const index = indexOf(e.currentTarget);
      if (!focusing && index >= 0) Module._pw_mirror_focus(program, index);
    };

    const make = (node) => {
      const element = document.createElement('div');
      element.className = 'mirror-' + node.role;
      element.dataset.path = node.key;  // the object's path of names, for scripts and tests
      if (node.role !== 'text') {
        element.setAttribute('role', node.role);
        element.tabIndex = -1;
        element.addEventListener('click', press);
        element.addEventListener('focus', focused);
      }
      return element;
    };

    // Sets what differs, and nothing else.
    const update = (element, node) => {
      // A text box is named by its label and holds its text; the others say their name.
      const words = node.role === 'textbox' ? node.value : node.name;
      if (element.textContent !== words) element.textContent = words;
      if (node.role === 'textbox') {
        if (element.getAttribute('aria-label') !== node.name) element.setAttribute('aria-label', node.name);
        // While focused, the page's own text field stands in for it (one box, not two).
        if (element.hasAttribute('aria-hidden') !== node.focused) {
          if (node.focused) element.setAttribute('aria-hidden', 'true');
          else element.removeAttribute('aria-hidden');
        }
      }
      const [x, y, w, h] = node.rect;
      const style = element.style;
      for (const [key, value] of [['left', x], ['top', y], ['width', w], ['height', h]])
        if (style[key] !== value + 'px') style[key] = value + 'px';
    };

    // The tree: [{key, role, name, value, rect: [x, y, w, h] in canvas units, focused, live}].
    this.show = (tree) => {
      const kept = new Set();
      const next = {};
      next[root.id] = live.nextSibling;  // the screen's elements come after the live region
      next[live.id] = live.firstChild;
      nodes = tree.map((node) => {
        const parent = node.live ? live : root;
        let element = byKey.get(node.key);
        if (element && (element.className !== 'mirror-' + node.role || element.parentNode !== parent)) {
          element.remove();
          element = null;
        }
        if (!element) byKey.set(node.key, (element = make(node)));
        kept.add(node.key);
        update(element, node);
        // In reading order: moved only when out of place.
        if (element !== next[parent.id]) parent.insertBefore(element, next[parent.id]);
        next[parent.id] = element.nextSibling;
        return { element, role: node.role, focused: node.focused };
      });
      for (const [key, element] of byKey)
        if (!kept.has(key)) {
          element.remove();
          byKey.delete(key);
        }
      // The page's focus follows the app's. A focused box types through the page's own text
      // field (which the app has laid over it by now), where input methods work.
      const target = nodes.find((n) => n.focused);
      if (target && target.role === 'textbox') textField.focusFromPress();
      else if (target && document.activeElement !== target.element) {
        focusing = true;
        target.element.focus({ preventScroll: true });
        focusing = false;
      }
    };

    // Where the canvas lies on the page (CSS pixels) and its CSS pixels per canvas unit.
    this.place = (x, y, scale) => {
      root.style.transform = `translate(${x}px, ${y}px) scale(${scale})`;
    };
  },
};
