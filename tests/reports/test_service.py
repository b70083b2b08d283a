"""The report service as the app and a moderator meet it, on SQLite or on PostgreSQL: each kind
of request and the answer it gets, what is stored (and what is not: no client address), and the
moderation pages behind their login.

usage: test_service.py PATH/TO/pebblewick-reports [sqlite|postgresql]
"""

import csv
import io
import json
import re
import sys
import unittest
import urllib.parse

import service
from service import REPORT_PATH, basic

PROGRAM, DATABASE = None, None
ORIGIN = "https://app.example"
SETTINGS = {"trusted_proxies": ["127.0.0.1"], "allowed_origin": ORIGIN,
            "skin_file_host_base": "https://skins.example/"}
GOOD = {"action": "report_skin", "skin_id": 17, "reason": "copied"}


def with_(**changes):
    body = dict(GOOD)
    body.update(changes)
    return body


def forged(token):
    """The token with its last digit changed."""
    return token[:-1] + ("1" if token[-1] == "0" else "0")


def without(key):
    return {k: v for k, v in GOOD.items() if k != key}


class Receiving(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.service = service.Service(PROGRAM, DATABASE, SETTINGS)

    @classmethod
    def tearDownClass(cls):
        cls.service.stop()

    def test_each_kind_of_request_gets_its_answer_and_only_good_ones_are_kept(self):
        own = service.Service(PROGRAM, DATABASE, SETTINGS)
        self.addCleanup(own.stop)
        json_type = {"Content-Type": "application/json"}
        cases = [  # (what, body, headers, status)
            ("a good report", with_(reason="good 1"), json_type, 201),
            ("JSON with a charset", with_(reason="good 2"),
             {"Content-Type": "application/json; charset=utf-8"}, 201),
            ("the first skin", with_(skin_id=0, reason="good 3"), json_type, 201),
            ("the last skin", with_(skin_id=2020, reason="good 4"), json_type, 201),
            ("an empty reason", with_(reason=""), json_type, 201),
            ("500 code points of two bytes", with_(reason="é" * 500), json_type, 201),
            ("501 code points", with_(reason="é" * 501), json_type, 400),
            ("not JSON", b"{action: report_skin}", json_type, 400),
            ("not an object", b'["report_skin", 17]', json_type, 400),
            ("invalid UTF-8", b'{"action":"report_skin","skin_id":17,"reason":"\xff"}',
             json_type, 400),
            ("another action", with_(action="rate_skin"), json_type, 400),
            ("no action", without("action"), json_type, 400),
            ("no skin", without("skin_id"), json_type, 400),
            ("no reason", without("reason"), json_type, 400),
            ("a skin below the catalog", with_(skin_id=-1), json_type, 400),
            ("a skin past the catalog", with_(skin_id=2021), json_type, 400),
            ("a fractional skin id", with_(skin_id=17.5), json_type, 400),
            ("a skin id as text", with_(skin_id="17"), json_type, 400),
            ("a number past a double",
             b'{"action":"report_skin","skin_id":1E400,"reason":"a"}', json_type, 400),
            ("a reason that is no string", with_(reason=None), json_type, 400),
            ("another key", with_(extra=1), json_type, 400),
            ("a repeated key",
             b'{"action":"report_skin","skin_id":17,"reason":"a","reason":"b"}', json_type, 400),
            ("over 4 KB", with_(reason="x" * 4100), json_type, 413),
            ("plain text", with_(reason="typed"), {"Content-Type": "text/plain"}, 415),
            ("a form", b"action=report_skin", {"Content-Type": "application/x-www-form-urlencoded"},
             415),
            ("a page of another origin", with_(reason="foreign"),
             {**json_type, "Origin": "https://evil.example"}, 403),
            ("the app's web page", with_(reason="from the page"),
             {**json_type, "Origin": ORIGIN}, 201),
        ]
        accepted = []
        for number, (what, body, headers, status) in enumerate(cases):
            with self.subTest(what):
                if isinstance(body, dict):
                    body = json.dumps(body, ensure_ascii=False).encode()
                # Each case comes from an address of its own, so no case meets the rate limit.
                sent = {**headers, "X-Forwarded-For": f"198.51.100.{number}"}
                got, answer_headers, answer = own.request("POST", REPORT_PATH, body, sent)
                self.assertEqual(got, status, answer)
                self.assertEqual(json.loads(answer)["ok"], status == 201, answer)
                if status == 201:
                    accepted.append(json.loads(body)["reason"])
                if "Origin" in headers:
                    self.assertEqual(answer_headers.get("access-control-allow-origin"),
                                     ORIGIN if status == 201 else None)
        self.assertEqual(sorted(row[1] for row in own.rows()), sorted(accepted))

    def test_a_preflight_from_the_app_page_is_answered_and_others_are_not(self):
        for origin, status, allowed in [(ORIGIN, 204, ORIGIN), ("https://evil.example", 403, None)]:
            with self.subTest(origin):
                got, headers, _ = self.service.request("OPTIONS", REPORT_PATH, headers={
                    "Origin": origin, "Access-Control-Request-Method": "POST",
                    "Access-Control-Request-Headers": "content-type"})
                self.assertEqual(got, status)
                self.assertEqual(headers.get("access-control-allow-origin"), allowed)
                if allowed:
                    self.assertIn("POST", headers["access-control-allow-methods"])
                    self.assertIn("content-type", headers["access-control-allow-headers"].lower())

    def test_a_client_is_limited_by_the_address_the_trusted_proxy_saw(self):
        # The entries left of the proxy's own were written by the client: changing them must
        # not buy another bucket.
        statuses = [self.service.report(with_(reason=f"burst {i}"),
                                        {"X-Forwarded-For": f"10.9.9.{i}, 203.0.113.7"})[0]
                    for i in range(20)]
        self.assertEqual(statuses, [201] * 20)
        status, headers, _ = self.service.report(with_(reason="one more"),
                                                 {"X-Forwarded-For": "10.9.9.99, 203.0.113.7"})
        self.assertEqual(status, 429)
        self.assertIn(int(headers["retry-after"]), range(1, 7), "10 a minute: one every 6 s")
        status, _, _ = self.service.report(with_(reason="another client"),
                                           {"X-Forwarded-For": "203.0.113.8"})
        self.assertEqual(status, 201)

    def test_the_client_address_is_kept_only_as_a_keyed_hash(self):
        for reason, address in [("hash a1", "192.0.2.55"), ("hash a2", "192.0.2.55"),
                                ("hash b", "192.0.2.56")]:
            self.assertEqual(self.service.report(with_(reason=reason),
                                                 {"X-Forwarded-For": address})[0], 201)
        hashes = {row[1]: row[2] for row in self.service.rows()}
        self.assertEqual(hashes["hash a1"], hashes["hash a2"])
        self.assertNotEqual(hashes["hash a1"], hashes["hash b"])
        for value in hashes.values():
            self.assertRegex(value, "^[0-9a-f]{32}$")
            self.assertNotIn("192.0.2", value)

    def test_health_answers_once_the_database_is_open(self):
        self.assertEqual(self.service.request("GET", "/healthz")[0], 200)


class NoRateLimit(unittest.TestCase):
    def test_rate_zero_turns_the_limit_off(self):
        s = service.Service(PROGRAM, DATABASE, rate=0)
        try:
            statuses = {s.report(with_(reason=f"r{i}"))[0] for i in range(40)}
            self.assertEqual(statuses, {201})
        finally:
            s.stop()


class Reviewing(unittest.TestCase):
    PASSWORD = "correct horse battery"

    @classmethod
    def setUpClass(cls):
        cls.service = service.Service(PROGRAM, DATABASE, SETTINGS, rate=0)

    @classmethod
    def tearDownClass(cls):
        cls.service.stop()

    def page(self, auth=None):
        return self.service.request("GET", "/moderation", headers=auth or basic(
            "moderator", self.PASSWORD))

    def mark(self, fields, auth=None):
        return self.service.request(
            "POST", "/moderation/reviewed", urllib.parse.urlencode(fields).encode(),
            {"Content-Type": "application/x-www-form-urlencoded",
             **(auth or basic("moderator", self.PASSWORD))})

    def form_of(self, html, skin_id):
        section = html.split(f'name="skin_id" value="{skin_id}"')[1].split("</form>")[0]
        return {"skin_id": str(skin_id),
                "last_id": re.search(r'name="last_id" value="(\d+)"', section).group(1),
                "token": re.search(r'name="token" value="([^"]+)"', section).group(1)}

    def test_1_the_login_is_refused_until_a_password_is_set(self):
        status, headers, body = self.page()
        self.assertEqual(status, 401)
        self.assertIn(b"pebblewick-reports passwd", body)
        self.service.set_password(self.PASSWORD)
        for what, auth in [("no login", {}), ("a wrong password", basic("moderator", "guess")),
                           ("another user", basic("admin", self.PASSWORD)),
                           ("not base64", {"Authorization": "Basic !!!"})]:
            with self.subTest(what):
                status, headers, _ = self.service.request("GET", "/moderation", headers=auth)
                self.assertEqual(status, 401)
                self.assertIn("Basic", headers["www-authenticate"])
        self.assertEqual(self.page()[0], 200)

    def test_2_skins_come_most_reported_first_with_their_reasons_escaped(self):
        for skin, reason in [(5, "once"), (9, "<script>alert(1)</script>"), (9, 'say "hi" & go'),
                             (9, "third")]:
            self.assertEqual(self.service.report(with_(skin_id=skin, reason=reason))[0], 201)
        status, headers, body = self.page()
        html = body.decode()
        self.assertEqual(status, 200)
        self.assertIn("no-store", headers["cache-control"])
        self.assertIn("default-src 'none'", headers["content-security-policy"])
        self.assertLess(html.index("Skin 9"), html.index("Skin 5"))
        self.assertIn("3 open reports", html)
        self.assertIn('src="https://skins.example/pebblewick/skins/girls/9.png"', html)
        self.assertNotIn("<script>", html)
        self.assertIn("&lt;script&gt;alert(1)&lt;/script&gt;", html)
        self.assertIn("say &quot;hi&quot; &amp; go", html)

    def test_3_mark_reviewed_needs_the_page_token_and_keeps_later_reports_open(self):
        html = self.page()[2].decode()
        form = self.form_of(html, 9)
        self.assertEqual(self.service.report(with_(skin_id=9, reason="arrived later"))[0], 201)
        for what, fields, auth, status in [
                ("no token", {k: v for k, v in form.items() if k != "token"}, None, 403),
                ("a forged token", {**form, "token": forged(form["token"])}, None, 403),
                ("a wrong login", form, basic("moderator", "guess"), 401)]:
            with self.subTest(what):
                self.assertEqual(self.mark(fields, auth)[0], status)
        status, headers, _ = self.mark(form)
        self.assertEqual(status, 303)
        self.assertTrue(headers["location"].startswith("/moderation"))
        open_reasons = [row[1] for row in self.service.rows() if row[0] == 9 and not row[3]]
        self.assertEqual(open_reasons, ["arrived later"])
        html = self.page()[2].decode()
        self.assertIn("1 open report<", html)

    def test_4_the_export_has_every_report_as_csv(self):
        tricky = 'a, "quoted"\nline'
        self.assertEqual(self.service.report(with_(skin_id=3, reason=tricky))[0], 201)
        self.assertEqual(self.service.report(with_(skin_id=3, reason="=HYPERLINK(1)"))[0], 201)
        self.assertEqual(self.service.request("GET", "/moderation/export.csv")[0], 401)
        status, headers, body = self.service.request("GET", "/moderation/export.csv",
                                                     headers=basic("moderator", self.PASSWORD))
        self.assertEqual(status, 200)
        self.assertTrue(headers["content-type"].startswith("text/csv"))
        rows = list(csv.reader(io.StringIO(body.decode(), newline="")))
        self.assertEqual(rows[0], ["time", "skin_id", "reason"])
        stored = self.service.rows()
        self.assertEqual(len(rows) - 1, len(stored), "reviewed reports are exported too")
        self.assertEqual(rows[-2][1:], ["3", tricky])
        self.assertEqual(rows[-1][1:], ["3", "'=HYPERLINK(1)"], "a formula is not run")
        self.assertRegex(rows[1][0], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$")


class CommandLine(unittest.TestCase):
    def test_a_wrong_command_line_says_what_is_wrong(self):
        import os
        import subprocess
        import tempfile
        # In a folder of the test's own: a program that took a wrong line would write only there.
        folder = tempfile.TemporaryDirectory(prefix="pw-reports-cli-")
        self.addCleanup(folder.cleanup)
        for args, words in [([], "no command"), (["serve", "--data-dir", "d"], "--listen"),
                            (["serve", "--listen", "127.0.0.1:1"], "--data-dir"),
                            (["serve", "--data-dir", "d", "--listen", "127.0.0.1:1",
                              "--rate-per-minute", "-1"], "--rate-per-minute"),
                            (["passwd", "--data-dir", "d", "--listen", "127.0.0.1:1"], "serve only")]:
            with self.subTest(args):
                done = subprocess.run([os.path.abspath(PROGRAM), *args], capture_output=True,
                                      text=True, cwd=folder.name, timeout=service.START_TIMEOUT)
                self.assertEqual(done.returncode, 2)
                self.assertIn(words, done.stderr)
                self.assertIn("usage:", done.stderr)

    def test_a_database_address_with_a_password_is_refused_before_any_connection(self):
        import os
        import subprocess
        import tempfile
        folder = tempfile.TemporaryDirectory(prefix="pw-reports-cli-")
        self.addCleanup(folder.cleanup)
        # Port 1 on loopback: a program that tried to connect would fail with another message.
        for address in ["postgresql://reports:s3cret-word@127.0.0.1:1/reports",
                        "postgres://reports@127.0.0.1:1/reports?password=s3cret-word"]:
            with self.subTest(address):
                done = subprocess.run([os.path.abspath(PROGRAM), "serve", "--data-dir", "d",
                                       "--listen", "127.0.0.1:0", "--database", address],
                                      capture_output=True, text=True, cwd=folder.name,
                                      timeout=service.START_TIMEOUT)
                self.assertEqual(done.returncode, 1)
                self.assertIn("password file", done.stderr)
                self.assertNotIn("s3cret-word", done.stderr + done.stdout)


if __name__ == "__main__":
    PROGRAM, DATABASE = service.program_and_database(sys.argv)
    unittest.main()
