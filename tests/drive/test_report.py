"""Skin reports end to end: the real program posts to a real HTTP server on 127.0.0.1 that the
test runs, and the outcome alert follows the server's answer, a refused connection or a server
that never answers.

usage: test_report.py PATH/TO/pebblewick PATH/TO/assets
"""

import http.server
import json
import os
import socket
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive  # noqa: E402

PATH = "/api/apps/pebble_wick/v1/skin_reports"


class ReportServer(http.server.ThreadingHTTPServer):
    """Answers every POST with `status` (and `body`), keeping what it received."""

    def __init__(self, status=201, body=b""):
        self.status, self.body, self.received = status, body, []
        super().__init__(("127.0.0.1", 0), ReportHandler)
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.shutdown()
        self.server_close()


class ReportHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.server.received.append({
            "method": self.command, "path": self.path,
            "content_types": self.headers.get_all("Content-Type"),
            "body": self.rfile.read(length)})
        self.send_response(self.server.status)
        body = self.server.body
        bodiless = self.server.status in (204, 304)
        if 300 <= self.server.status < 400:
            self.send_header("Location", PATH)  # where a client that follows would post again
        if not bodiless:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if body and not bodiless:
            chunk = 1 << 20
            for start in range(0, len(body), chunk):
                self.wfile.write(body[start:start + chunk])

    def log_message(self, *args):
        pass


class Report(unittest.TestCase):
    def start(self, base):
        """A session whose report service is `base`, on the viewer of skin 0."""
        config = tempfile.NamedTemporaryFile("w", suffix=".json", delete=False)
        json.dump({"report_service_base": base, "ads": "none"}, config)
        config.close()
        self.addCleanup(os.unlink, config.name)
        d = drive.start(
                        "--config", config.name)
        self.addCleanup(d.close)
        d.open_main()
        d.ok("press characters[0]")
        self.assertEqual(d.ok("state characterShow/label")["text"], "# 1")
        d.ok("sounds")
        return d

    def server(self, status=201, body=b""):
        server = ReportServer(status, body)
        self.addCleanup(server.stop)
        return server, f"http://127.0.0.1:{server.server_address[1]}"

    def submit(self, d, reason="The face is upside down"):
        d.ok("press ButtonReportSkinPressed")
        d.ok(f"type reportReasonsInput {reason}")
        self.assertEqual(d.ok("press ButtonSubmitReportSkinPressed")["hit"],
                         "ButtonSubmitReportSkinPressed")
        self.assertEqual(d.ok("state panelWaiting/text")["text"], "Reporting #0")
        self.assertTrue(d.ok("state panelWaiting")["visible"])
        return d.ok("frames 0")["time"]

    def outcome(self, d):
        """(success icon shown, line 1, line 2, sounds) once the answer is in."""
        d.ok("wait 1")
        self.assertFalse(d.ok("idle")["busy"])
        self.assertFalse(d.ok("state panelWaiting")["visible"])
        self.assertEqual(d.ok("state reportReasonsInput")["text"], "", "cleared after the outcome")
        return (d.ok("state panelAlert/successIcon")["active"],
                d.ok("state panelAlert/line1")["text"], d.ok("state panelAlert/line2")["text"],
                d.ok("sounds")["sounds"])

    def test_the_request_carries_the_report_byte_for_byte(self):
        server, base = self.server(201)
        d = self.start(base)
        self.submit(d, 'Say "hi" \\ to 😀 ' + "x" * 10000)
        self.assertEqual(self.outcome(d),
                         (True, "Report Sent!", "Thank you for your feedback.", [drive.SUCCESS]))
        self.assertEqual(len(server.received), 1)
        got = server.received[0]
        self.assertEqual((got["method"], got["path"], got["content_types"]),
                         ("POST", PATH, ["application/json"]))
        reason = ('Say "hi" \\ to 😀 ' + "x" * 10000)[:500]
        expected = json.dumps({"action": "report_skin", "skin_id": 0, "reason": reason},
                              separators=(",", ":"), ensure_ascii=False).encode()
        self.assertEqual(got["body"], expected)

    def test_each_answer_gives_its_alert(self):
        sent = (True, "Report Sent!", "Thank you for your feedback.", [drive.SUCCESS])
        failed = (False, "Report Failed!", "Please check connection.", [])
        # Only 2xx is sent: a redirect is not followed (the server sees one request).
        for status, expected in ((201, sent), (204, sent), (302, failed), (304, failed),
                                 (307, failed), (404, failed), (500, failed)):
            with self.subTest(status=status):
                server, base = self.server(status, b"not read")
                d = self.start(base)
                self.submit(d)
                self.assertEqual(self.outcome(d), expected)
                self.assertEqual(len(server.received), 1)

    def test_an_answer_of_any_size_and_content_is_read_and_dropped(self):
        body = bytes(range(256)) * (96 << 10)  # 24 MiB of every byte value
        server, base = self.server(201, body)
        d = self.start(base)
        self.submit(d)
        self.assertEqual(self.outcome(d)[:3],
                         (True, "Report Sent!", "Thank you for your feedback."))

    def test_a_refused_connection_fails(self):
        closed = socket.socket()
        closed.bind(("127.0.0.1", 0))
        port = closed.getsockname()[1]
        closed.close()
        d = self.start(f"http://127.0.0.1:{port}")
        self.submit(d)
        self.assertEqual(self.outcome(d), (False, "Report Failed!", "Please check connection.", []))
        self.assertTrue(any("failed" in line for line in d.ok("log")["lines"]))

    def test_a_server_that_never_answers_fails_six_seconds_after_the_submit(self):
        silent = socket.socket()
        silent.bind(("127.0.0.1", 0))
        silent.listen(4)  # connections complete in the backlog; nothing is ever read or sent
        self.addCleanup(silent.close)
        d = self.start(f"http://127.0.0.1:{silent.getsockname()[1]}")
        submitted = self.submit(d)
        d.ok("wait 5.9")
        self.assertFalse(d.ok("state panelAlert")["visible"], "still waiting at 5.9 s")
        self.assertTrue(d.ok("state panelWaiting")["visible"])
        self.assertFalse(d.ok("idle")["busy"])
        failed_at = d.ok("frames 0")["time"]
        self.assertAlmostEqual(failed_at - submitted, 6, delta=0.1)
        self.assertEqual((d.ok("state panelAlert/line1")["text"],
                          d.ok("state panelAlert/line2")["text"]),
                         ("Report Failed!", "Please check connection."))
        self.assertFalse(d.ok("state panelWaiting")["visible"])


if __name__ == "__main__":
    drive.main()
