"""A report answered 201 is on disk: the service is killed (SIGKILL) while clients on loopback
send reports as fast as it takes them, started again on the same data, and every report that was
answered 201 is there exactly once.

usage: test_durability.py PATH/TO/pebblewick-reports [sqlite|postgresql]
"""

import collections
import http.client
import json
import sys
import threading
import time
import unittest

import service
from service import REPORT_PATH

PROGRAM, DATABASE = None, None
CLIENTS = 16
MAX_PER_CLIENT = 3000  # the load is bounded in count as well as in time
LOAD_SECONDS = 1.5


def send_until_refused(port, client, stop, answered):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    for i in range(MAX_PER_CLIENT):
        if stop.is_set():
            break
        reason = f"client {client} report {i}"
        body = json.dumps({"action": "report_skin", "skin_id": i % 2021, "reason": reason})
        try:
            connection.request("POST", REPORT_PATH, body, {"Content-Type": "application/json"})
            response = connection.getresponse()
            response.read()
        except (OSError, http.client.HTTPException):
            break  # the service is gone
        if response.status == 201:
            answered.append(reason)
    connection.close()


class Durability(unittest.TestCase):
    def test_every_report_answered_201_survives_a_kill(self):
        s = service.Service(PROGRAM, DATABASE, rate=0)
        self.addCleanup(s.stop)
        stop, answered = threading.Event(), []
        clients = [threading.Thread(target=send_until_refused, args=(s.port, c, stop, answered))
                   for c in range(CLIENTS)]
        for c in clients:
            c.start()
        time.sleep(LOAD_SECONDS)
        s.kill()
        stop.set()
        for c in clients:
            c.join(timeout=30)
        self.assertGreater(len(answered), 0, "the load reached the service before the kill")
        s.start()
        self.assertEqual(s.request("GET", "/healthz")[0], 200)
        stored = collections.Counter(row[1] for row in s.rows())
        lost = [r for r in answered if stored[r] == 0]
        twice = [r for r, n in stored.items() if n > 1]
        self.assertEqual(lost, [], f"{len(lost)} of {len(answered)} answered reports are lost")
        self.assertEqual(twice, [], "reports stored twice")
        # What the service still accepts after the restart is kept as before.
        self.assertEqual(s.report({"action": "report_skin", "skin_id": 1, "reason": "after"})[0],
                         201)


if __name__ == "__main__":
    PROGRAM, DATABASE = service.program_and_database(sys.argv)
    unittest.main()
