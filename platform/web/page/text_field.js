// The page's text field for the app's focused text input (web_program's PageTextField): a phone
// opens its keyboard only for a real field of the page, and its input methods, emoji, dictation
// and paste write only into one. The app holds the text and draws it with its caret; this field
// lies unseen over the app's box, sends each edit the browser makes in it (the text before and
// after its caret) and takes the app's text whenever the app changed it. It takes touches only
// while it has the focus, so the tap that focuses the app's box reaches the canvas.
'use strict';

window.pebblewickTextField = {
  // Until attached nothing is shown; the app calls show() after its frames.
  show() {},
  pressedOnText: () => false,
  focusFromPress() {},
  owns: () => false,

  attach(Module, program) {
    const field = document.getElementById('text-field');
    // Whether the app's input has the focus, as its last show() said. Edits go to the app only
    // then, and only once the field holds the app's text: a field focused by a tap before the
    // app has said so holds an old text, which must not overwrite the app's.
    let appFocused = false;
    let lastSent = null;

    const sendEdit = () => {
      if (!appFocused || document.activeElement !== field) return;
      const caret = field.selectionEnd ?? field.value.length;
      const before = field.value.slice(0, caret), after = field.value.slice(caret);
      if (lastSent && lastSent[0] === before && lastSent[1] === after) return;
      lastSent = [before, after];
      Module.ccall('pw_text_edited', null, ['number', 'string', 'string'], [program, before, after]);
    };
    // Typing, an input method's composition as it changes, paste, dictation and emoji all come
    // as input events; a caret moved by a finger or an arrow key only as a selection change.
    field.addEventListener('input', sendEdit);
    document.addEventListener('selectionchange', sendEdit);

    // Enter (the keyboard's done key) and Escape leave the box, as on the desktop, and Tab and
    // Shift+Tab move the app's focus on from it; keys that finish an input method's composition
    // stay the input method's.
    field.addEventListener('keydown', (e) => {
      if (e.isComposing || e.keyCode === 229) return;
      if (e.key !== 'Enter' && e.key !== 'Escape' && e.key !== 'Tab') return;
      e.preventDefault();
      const name = window.pebblewickInput.keyName(e);
      Module.ccall('pw_key', 'number', ['number', 'string', 'number', 'number'], [program, name, 0, 0]);
    });
    // The keyboard closed or a tap elsewhere took the focus. A page that merely lost the
    // window's focus (another tab, another app) keeps its field focused for its return.
    field.addEventListener('blur', () => {
      if (appFocused && document.hasFocus()) Module._pw_text_left(program);
    });

    this.pressedOnText = (x, y) => Module._pw_text_input_at(program, x, y) !== 0;
    // Inside the press's handler: the only place a phone lets a page open its keyboard.
    this.focusFromPress = () => {
      if (document.activeElement !== field) field.focus({ preventScroll: true });
    };
    this.owns = (target) => target === field;

    // x, y, w, h: the box in CSS pixels from the canvas corner (the canvas fills the page).
    this.show = (focused, text, label, x, y, w, h) => {
      appFocused = focused;
      field.classList.toggle('active', focused);
      // Only while it stands in for the box is it there for a screen reader (the page's mirror
      // offers the box itself the rest of the time).
      if (focused) field.removeAttribute('aria-hidden');
      else field.setAttribute('aria-hidden', 'true');
      if (!focused) {
        // The field stands in for the box only while the box has the focus; the app keeps the
        // text, and hands it over again at the next focus.
        if (document.activeElement === field) field.blur();
        field.value = '';
        lastSent = null;
        return;
      }
      Object.assign(field.style, { left: x + 'px', top: y + 'px', width: w + 'px', height: h + 'px' });
      field.setAttribute('aria-label', label);
      if (field.value !== text) {
        field.value = text;
        field.setSelectionRange(text.length, text.length);
      }
      lastSent = [field.value.slice(0, field.selectionEnd ?? 0), field.value.slice(field.selectionEnd ?? 0)];
    };
  },
};
