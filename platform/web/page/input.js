// The page's input for the app: mouse and touch as pointers with their ids (mouse 0, each touch
// its own) in CSS pixels from the canvas corner, keys, the browser's back gesture as Escape, and
// size changes; Tab and Shift+Tab go to the app's focus. Every handler that carries the browser's user activation lets audio start. A tap
// on the app's text box focuses the page's own text field (text_field.js), whose keys are its own.
'use strict';

window.pebblewickInput = {
  // The key table's browser name of a key: KeyboardEvent.key, but "Shift+Tab" for Tab with Shift.
  keyName: (e) => (e.key === 'Tab' && e.shiftKey ? 'Shift+Tab' : e.key),

  attach(Module, program) {
    const canvas = document.getElementById('canvas');
    const DOWN = 0, MOVE = 1, UP = 2, CANCEL = 3, LEAVE = 4;
    const held = new Set();
    const textField = window.pebblewickTextField;
    const onText = new Set();  // pointers that went down on the app's text box

    const gesture = () => {
      if (!navigator.userActivation || navigator.userActivation.isActive)
        Module._pw_gesture(program);
    };
    const at = (e) => {
      const box = canvas.getBoundingClientRect();
      return [e.clientX - box.left, e.clientY - box.top];
    };
    const send = (action, e) => {
      const id = e.pointerType === 'mouse' ? 0 : e.pointerId;
      Module._pw_pointer(program, action, id, ...at(e));
    };

    canvas.addEventListener('pointerdown', (e) => {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      e.preventDefault();
      // A hold ends with its own pointer's release, wherever that happens.
      canvas.setPointerCapture(e.pointerId);
      held.add(e.pointerId);
      if (textField.pressedOnText(...at(e))) onText.add(e.pointerId);
      send(DOWN, e);
      gesture();
    });
    // A mouse moves over the page with no button down too: buttons show the hover. Touch and
    // pens count only while down, so a finger never leaves a hover behind.
    canvas.addEventListener('pointermove', (e) => {
      if (e.pointerType === 'mouse' || held.has(e.pointerId)) send(MOVE, e);
    });
    canvas.addEventListener('pointerleave', (e) => {
      if (e.pointerType === 'mouse' && !held.has(e.pointerId)) send(LEAVE, e);
    });
    canvas.addEventListener('pointerup', (e) => {
      if (!held.delete(e.pointerId)) return;
      send(UP, e);
      if (onText.delete(e.pointerId)) textField.focusFromPress();
      gesture();
    });
    canvas.addEventListener('pointercancel', (e) => {
      onText.delete(e.pointerId);
      if (held.delete(e.pointerId)) send(CANCEL, e);
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());

    // Tab is the app's: it moves the app's focus ring, not the browser's focus, so the app's
    // key table names Tab with Shift held as a key of its own.
    window.addEventListener('keydown', (e) => {
      if (textField.owns(e.target)) return gesture();
      const modified = e.ctrlKey || e.metaKey || e.altKey ? 1 : 0;
      const taken = Module.ccall('pw_key', 'number', ['number', 'string', 'number', 'number'], [
        program, window.pebblewickInput.keyName(e), modified, e.repeat ? 1 : 0,
      ]);
      if (taken) e.preventDefault();
      gesture();
    });

    // The back gesture: the page keeps one history entry of its own above itself; going back
    // from it is Escape, and the entry is put back. Browsers skip entries made without a user
    // gesture, so it is made at the first one.
    let armed = false;
    const arm = () => {
      if (armed) return;
      history.pushState({ pebblewick: true }, '');
      armed = true;
    };
    window.addEventListener('popstate', () => {
      armed = false;
      Module._pw_back(program);
      arm();
    });
    canvas.addEventListener('pointerup', arm);
    window.addEventListener('keydown', arm);

    const resized = () => Module._pw_resized(program);
    window.addEventListener('resize', resized);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resized);
  },
};
