"""The desktop program reports a skin to the real report service: the player types a reason in
the viewer's report panel, the program gets 201 and says "Report Sent!", and the moderator finds
the report, escaped, on the moderation page.

usage: test_app_end_to_end.py PATH/TO/pebblewick PATH/TO/assets PATH/TO/pebblewick-reports
"""

import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "drive"))
import drive  # noqa: E402
import service  # noqa: E402

PROGRAM, ASSETS, REPORTS = None, None, None
PASSWORD = "moderator's own"


class DesktopToModeration(unittest.TestCase):
    def test_a_report_typed_in_the_app_reaches_the_moderation_page(self):
        reports = service.Service(REPORTS)
        self.addCleanup(reports.stop)
        reports.set_password(PASSWORD)
        config = os.path.join(reports.root, "app.json")
        with open(config, "w") as f:
            json.dump({"report_service_base": f"http://127.0.0.1:{reports.port}", "ads": "none"},
                      f)
        d = drive.Drive(PROGRAM, ASSETS, "--config", config)
        self.addCleanup(d.close)
        d.open_main()
        d.ok("press characters[0]")
        reason = "Copied from <b>another</b> pack & renamed"
        d.ok("press ButtonReportSkinPressed")
        d.ok(f"type reportReasonsInput {reason}")
        d.ok("press ButtonSubmitReportSkinPressed")
        d.ok("wait 1")
        self.assertFalse(d.ok("idle")["busy"])
        self.assertEqual(d.ok("state panelAlert/line1")["text"], "Report Sent!")
        status, _, page = reports.request("GET", "/moderation",
                                          headers=service.basic("moderator", PASSWORD))
        self.assertEqual(status, 200)
        html = page.decode()
        self.assertIn("Skin 0 — 1 open report", html)
        self.assertIn("Copied from &lt;b&gt;another&lt;/b&gt; pack &amp; renamed", html)


if __name__ == "__main__":
    PROGRAM, ASSETS, REPORTS = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main()
