"""Harness for the report service's tests: starts the real pebblewick-reports on a free loopback
port with a fresh data folder, on SQLite or on a PostgreSQL server that it starts itself, and
reads the stored reports back from the database.

A database server that cannot be started here fails the test under CI=true and skips it
elsewhere.
"""

import atexit
import base64
import csv
import http.client
import io
import json
import os
import shutil
import socket
import sqlite3
import subprocess
import tempfile
import time
import unittest

REPORT_PATH = "/api/apps/pebble_wick/v1/skin_reports"
START_TIMEOUT = 30  # seconds; a safety net, never a measurement
PG_BIN = "/usr/lib/postgresql/15/bin"


def missing(what):
    """A test that cannot run: a failure in CI, a skip on a developer's machine."""
    if os.environ.get("CI") == "true":
        raise AssertionError(f"cannot run: {what}")
    raise unittest.SkipTest(what)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Postgres:
    """A PostgreSQL server of its own in `root`, on a loopback port, with a user "reports" whose
    password lives in a libpq password file (PGPASSFILE) only."""

    def __init__(self, root):
        if not os.path.exists(os.path.join(PG_BIN, "postgres")):
            missing("PostgreSQL is not installed (Debian's postgresql; ./pw setup installs it)")
        self.root = root
        self.data = os.path.join(root, "pg")
        self.port = free_port()
        os.makedirs(self.data)
        # The server refuses to run as root: it runs as nobody, in folders nobody may use.
        self.prefix = []
        if os.geteuid() == 0:
            if not shutil.which("runuser"):
                missing("runuser is not installed (util-linux)")
            self.prefix = ["runuser", "-u", "nobody", "--"]
            os.chmod(root, 0o711)
            shutil.chown(self.data, "nobody")
        password = base64.b32encode(os.urandom(10)).decode()
        pwfile = os.path.join(root, "initial-password")
        with open(pwfile, "w") as f:
            f.write(password + "\n")
        if self.prefix:
            shutil.chown(pwfile, "nobody")
        self._run([os.path.join(PG_BIN, "initdb"), "-D", self.data, "-U", "reports",
                   "--auth=scram-sha-256", f"--pwfile={pwfile}", "-E", "UTF8", "--no-locale"])
        os.remove(pwfile)
        self.passfile = os.path.join(root, "pgpass")
        with open(os.open(self.passfile, os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
            f.write(f"127.0.0.1:{self.port}:*:reports:{password}\n")
        self.log = open(os.path.join(root, "postgres.log"), "w")
        self.proc = subprocess.Popen(
            self.prefix + [os.path.join(PG_BIN, "postgres"), "-D", self.data, "-p", str(self.port),
                           "-k", self.data, "-c", "listen_addresses=127.0.0.1", "-c", "fsync=on"],
            stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_TIMEOUT
        while subprocess.run([os.path.join(PG_BIN, "pg_isready"), "-q", "-h", "127.0.0.1", "-p",
                              str(self.port)]).returncode != 0:
            if self.proc.poll() is not None or time.monotonic() > deadline:
                raise AssertionError("PostgreSQL did not start: " + self._log_text())
            time.sleep(0.1)
        self.url = self.url_of("postgres")
        self.databases = 0

    def url_of(self, database):
        return f"postgresql://reports@127.0.0.1:{self.port}/{database}"

    def new_database(self):
        """The address of a new, empty database on this server."""
        self.databases += 1
        name = f"reports{self.databases}"
        self.query(f"CREATE DATABASE {name}")
        return self.url_of(name)

    def _run(self, command):
        done = subprocess.run(self.prefix + command, capture_output=True, text=True)
        if done.returncode != 0:
            raise AssertionError(f"{command[0]} failed: {done.stdout}{done.stderr}")

    def _log_text(self):
        self.log.flush()
        with open(self.log.name) as f:
            return f.read()[-2000:]

    def env(self):
        return {"PGPASSFILE": self.passfile}

    def query(self, sql, url=None):
        done = subprocess.run(["psql", "-X", "--csv", "-t", "-d", url or self.url, "-c", sql],
                              capture_output=True, text=True, env={**os.environ, **self.env()})
        if done.returncode != 0:
            raise AssertionError(f"psql failed: {done.stderr}")
        return [tuple(row) for row in csv.reader(io.StringIO(done.stdout, newline=""))]

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=30)
        self.log.close()


_shared_postgres = None


def shared_postgres():
    """One PostgreSQL server for the whole test run (each service gets a database of its own);
    it stops when the run ends."""
    global _shared_postgres
    if _shared_postgres is None:
        root = tempfile.mkdtemp(prefix="pw-reports-pg-")
        try:
            _shared_postgres = Postgres(root)
        except BaseException:
            shutil.rmtree(root, ignore_errors=True)
            raise

        def stop():
            _shared_postgres.stop()
            shutil.rmtree(root, ignore_errors=True)
        atexit.register(stop)
    return _shared_postgres


class Service:
    """pebblewick-reports serve on a free port; `database` is "sqlite" or "postgresql"."""

    def __init__(self, program, database="sqlite", settings=None, rate=None, root=None,
                 postgres=None):
        """`root` (the caller's folder) keeps the data folder, and `postgres` the server, across
        services, as a restart does."""
        self.program = program
        self._tmp = None if root else tempfile.TemporaryDirectory(prefix="pw-reports-")
        self.root = root or self._tmp.name
        self.data_dir = os.path.join(self.root, "data")
        os.makedirs(self.data_dir, exist_ok=True)
        if settings is not None:
            with open(os.path.join(self.data_dir, "settings.json"), "w") as f:
                json.dump(settings, f)
        self.postgres = postgres
        self.database_url = None
        if database == "postgresql":
            self.postgres = postgres or shared_postgres()
            self.database_url = self.postgres.new_database()
        self.rate = rate
        self.proc = None
        self.start()

    def command(self, port=0):
        command = [self.program, "serve", "--data-dir", self.data_dir, "--listen",
                   f"127.0.0.1:{port}"]
        if self.database_url:
            command += ["--database", self.database_url]
        if self.rate is not None:
            command += ["--rate-per-minute", str(self.rate)]
        return command

    def start(self):
        env = {**os.environ, **(self.postgres.env() if self.postgres else {})}
        self.stderr = tempfile.TemporaryFile(mode="w+")
        self.proc = subprocess.Popen(self.command(), stdout=subprocess.PIPE, stderr=self.stderr,
                                     text=True, env=env)
        line = self.proc.stdout.readline()
        if "listening on http://127.0.0.1:" not in line:
            self.proc.wait(timeout=START_TIMEOUT)
            raise AssertionError(f"the service did not start: {line}{self.errors()}")
        self.port = int(line.split("127.0.0.1:")[1].split("/")[0])

    def errors(self):
        self.stderr.seek(0)
        return self.stderr.read()

    def kill(self):
        self.proc.kill()
        self.proc.wait(timeout=START_TIMEOUT)
        self._close()

    def _close(self):
        self.proc.stdout.close()
        self.stderr.close()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=START_TIMEOUT)
            self._close()
        if self._tmp:
            self._tmp.cleanup()

    def request(self, method, path, body=None, headers=None):
        """(status, headers as a dict with lower-case names, body bytes)."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=START_TIMEOUT)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            answer = connection.getresponse()
            return answer.status, {k.lower(): v for k, v in answer.getheaders()}, answer.read()
        finally:
            connection.close()

    def report(self, body, headers=None):
        if isinstance(body, dict):
            body = json.dumps(body, ensure_ascii=False).encode()
        return self.request("POST", REPORT_PATH, body,
                            {"Content-Type": "application/json", **(headers or {})})

    def set_password(self, password):
        done = subprocess.run([self.program, "passwd", "--data-dir", self.data_dir],
                              input=password + "\n", capture_output=True, text=True)
        if done.returncode != 0:
            raise AssertionError(f"passwd failed: {done.stderr}")

    def rows(self):
        """Every stored report as (skin_id, reason, client_hash, reviewed), the oldest first."""
        sql = ("SELECT skin_id, reason, client_hash, reviewed_at_ms IS NOT NULL FROM reports "
               "ORDER BY id")
        if self.postgres:
            return [(int(s), r, h, v == "t")
                    for s, r, h, v in self.postgres.query(sql, self.database_url)]
        with sqlite3.connect(os.path.join(self.data_dir, "reports.sqlite3")) as db:
            return [(s, r, h, bool(v)) for s, r, h, v in db.execute(sql)]


def basic(user, password):
    return {"Authorization": "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()}


def program_and_database(argv):
    """test.py PATH/TO/pebblewick-reports [sqlite|postgresql] [unittest args]"""
    if len(argv) < 2:
        raise SystemExit(f"usage: {argv[0]} PATH/TO/pebblewick-reports [sqlite|postgresql]")
    program = argv.pop(1)
    database = "sqlite"
    if len(argv) > 1 and argv[1] in ("sqlite", "postgresql"):
        database = argv.pop(1)
    return program, database
