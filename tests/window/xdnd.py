"""A file dropped on an X window the way a file manager drops one: the XDND protocol's source
side (enter, position, drop, the file's address handed over as text/uri-list, finished), with
python3-xlib. Only what a drop of one file needs."""

import time
import urllib.parse

from Xlib import X, display
from Xlib.protocol import event

XDND_VERSION = 5


def drop_file(display_name, window_id, path, time_limit):
    """Drops `path` on the middle of the window; returns what the target answered: "finished",
    "refused" (its status said no) or "no answer"."""
    d = display.Display(display_name)
    try:
        return _drop(d, window_id, path, time_limit)
    finally:
        d.close()


def _drop(d, window_id, path, time_limit):
    root = d.screen().root
    source = root.create_window(0, 0, 1, 1, 0, d.screen().root_depth)
    target = d.create_resource_object("window", window_id)
    atom = d.intern_atom
    uri_list = atom("text/uri-list")

    def send(kind, *data):
        target.send_event(event.ClientMessage(window=target, client_type=atom(kind),
                                              data=(32, [source.id, *data])), event_mask=0)
        d.flush()

    geometry = target.get_geometry()
    middle = root.translate_coords(target, geometry.width // 2, geometry.height // 2)
    send("XdndEnter", XDND_VERSION << 24, uri_list, 0, 0)
    send("XdndPosition", 0, (middle.x << 16) | middle.y, X.CurrentTime, atom("XdndActionCopy"))
    deadline = time.monotonic() + time_limit
    while time.monotonic() < deadline:
        while d.pending_events():
            e = d.next_event()
            if e.type == X.ClientMessage and e.client_type == atom("XdndStatus"):
                if not e.data[1][1] & 1:
                    return "refused"
                source.set_selection_owner(atom("XdndSelection"), X.CurrentTime)
                send("XdndDrop", 0, X.CurrentTime, 0, 0)
            elif e.type == X.SelectionRequest:
                address = "file://" + urllib.parse.quote(path) + "\r\n"
                e.requestor.change_property(e.property, e.target, 8, address.encode())
                e.requestor.send_event(event.SelectionNotify(
                    time=e.time, requestor=e.requestor, selection=e.selection, target=e.target,
                    property=e.property))
                d.flush()
            elif e.type == X.ClientMessage and e.client_type == atom("XdndFinished"):
                return "finished"
        time.sleep(0.02)
    return "no answer"
