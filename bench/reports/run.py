"""The report service's benchmark: accepted reports a second under wrk on loopback with 64
connections, on SQLite and on PostgreSQL (each started here), every answered report checked
against the database; and the 99th-percentile answer time at half the measured peak rate beside
a bare fully-synced SQLite insert of the same row, measured in the same run, in alternating rounds.
Prints one figure line each; exits 1 when a target does not hold.

usage: run.py PATH/TO/pebblewick-reports
"""

import os
import re
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "reports"))
import service  # noqa: E402

CONNECTIONS = 64
PEAK_SECONDS = 5
ROUNDS = 3
PACED_SECONDS = 3
BARE_INSERTS = 300
SCRIPT = os.path.join(HERE, "post_reports.lua")
ROW = (1798630613691, 17, "w1-1", "16272e17c951162217f58e76dc5b3614")


def line(name, value, target, kind="value"):
    bound = "none" if target is None else f"{target:g}"
    print(f"{name} {kind}={value:.4g} target={bound}", flush=True)
    return target is None or value <= target


def wrk(port, seconds, rate=0):
    """Runs wrk with one connection a thread; answers (accepted per thread as lists of report
    numbers, accepted a second, p99 ms)."""
    done = subprocess.run(
        ["wrk", "-t", str(CONNECTIONS), "-c", str(CONNECTIONS), "-d", f"{seconds}s",
         "--timeout", "10s", "-s", SCRIPT, f"http://127.0.0.1:{port}", "--", str(rate),
         str(CONNECTIONS)], capture_output=True, text=True, timeout=seconds + 60)
    if done.returncode != 0:
        raise SystemExit(f"wrk failed: {done.stderr}")
    accepted, duration, p99 = {}, None, None
    for text in done.stdout.splitlines():
        if m := re.match(r"thread (\d+) (\d+) (\d+) ([\d,]*)$", text):
            skipped, answered = int(m.group(2)), int(m.group(3))
            refused = {int(n) for n in m.group(4).split(",") if n}
            accepted[int(m.group(1))] = [n for n in range(skipped + 1, skipped + answered + 1)
                                         if n not in refused]
        elif text.startswith("duration_us "):
            duration = int(text.split()[1]) / 1e6
        elif text.startswith("p99_us "):
            p99 = int(text.split()[1]) / 1000
    total = sum(len(numbers) for numbers in accepted.values())
    return accepted, total / duration, p99


def lost(accepted, reasons):
    return sum(1 for thread, numbers in accepted.items() for n in numbers
               if f"w{thread}-{n}" not in reasons)


def peak(program, database):
    s = service.Service(program, database, rate=0)
    try:
        accepted, per_second, _ = wrk(s.port, PEAK_SECONDS)
        reasons = {row[1] for row in s.rows()}
        return per_second, lost(accepted, reasons)
    finally:
        s.stop()


def bare_insert_p99(folder):
    """The floor: the same row inserted and committed alone, WAL with full sync, as the service
    keeps it, on the same file system."""
    path = os.path.join(folder, "bare.sqlite3")
    db = sqlite3.connect(path, isolation_level=None)
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("PRAGMA synchronous=FULL")
    db.execute("CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY, received_at_ms BIGINT"
               " NOT NULL, skin_id INTEGER NOT NULL, reason TEXT NOT NULL, client_hash TEXT NOT"
               " NULL, reviewed_at_ms BIGINT)")
    times = []
    for _ in range(BARE_INSERTS):
        start = time.perf_counter()
        db.execute("INSERT INTO reports (received_at_ms, skin_id, reason, client_hash) VALUES"
                   " (?, ?, ?, ?)", ROW)
        times.append((time.perf_counter() - start) * 1000)
    db.close()
    return statistics.quantiles(times, n=100)[98]


def main():
    program = sys.argv[1]
    if not shutil.which("wrk"):
        raise SystemExit("wrk is not installed (./pw setup installs it)")
    ok = True
    rates, missing = {}, 0
    for database in ("sqlite", "postgresql"):
        rates[database], lost_here = peak(program, database)
        missing += lost_here
        ok &= line(f"reports_per_s_{database}", rates[database], None)
    ok &= line("reports_lost", missing, 0)
    ratios, answers, floors = [], [], []
    s = service.Service(program, "sqlite", rate=0)
    try:
        for _ in range(ROUNDS):
            floors.append(bare_insert_p99(s.root))
            _, _, p99 = wrk(s.port, PACED_SECONDS, rates["sqlite"] / 2)
            answers.append(p99)
            ratios.append(p99 / floors[-1])
    finally:
        s.stop()
    ok &= line("report_p99_vs_bare_insert", statistics.median(ratios), 3, "ratio")
    line("report_p99_ms", statistics.median(answers), None)
    line("report_bare_insert_p99_ms", statistics.median(floors), None)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
