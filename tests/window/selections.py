"""Text offered on X selections (CLIPBOARD, PRIMARY) the way another program that copied or
selected it would: the owner answers each request for the text as UTF8_STRING or STRING, and
for its TARGETS, on a thread of its own until stopped. With python3-xlib."""

import select
import threading

from Xlib import X, Xatom, display
from Xlib.protocol import event


class SelectionOwner:
    def __init__(self, display_name, texts):
        """`texts`: selection name ("CLIPBOARD", "PRIMARY") → the text it holds."""
        self._d = display.Display(display_name)
        self._window = self._d.screen().root.create_window(0, 0, 1, 1, 0,
                                                           self._d.screen().root_depth)
        atom = self._d.intern_atom
        self._texts = {atom(name): text.encode() for name, text in texts.items()}
        self._targets, self._utf8 = atom("TARGETS"), atom("UTF8_STRING")
        for selection in self._texts:
            self._window.set_selection_owner(selection, X.CurrentTime)
        self._d.flush()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def close(self):
        self._stop.set()
        self._thread.join()
        self._d.close()

    def _serve(self):
        while not self._stop.is_set():
            ready, _, _ = select.select([self._d.fileno()], [], [], 0.05)
            while ready and self._d.pending_events():
                e = self._d.next_event()
                if e.type == X.SelectionRequest:
                    self._answer(e)

    def _answer(self, e):
        prop = e.property if e.property != X.NONE else e.target
        text = self._texts.get(e.selection)
        if text is None:
            prop = X.NONE
        elif e.target == self._targets:
            e.requestor.change_property(prop, Xatom.ATOM, 32,
                                        [self._targets, self._utf8, Xatom.STRING])
        elif e.target in (self._utf8, Xatom.STRING):
            e.requestor.change_property(prop, e.target, 8, text)
        else:
            prop = X.NONE
        e.requestor.send_event(event.SelectionNotify(
            time=e.time, requestor=e.requestor, selection=e.selection, target=e.target,
            property=prop))
        self._d.flush()
