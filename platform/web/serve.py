#!/usr/bin/env python3
"""Serves the web build for local use, on loopback only.

Static files from the site folder with the types browsers insist on (application/wasm for the
module, or it is refused), the build's brotli or gzip copy of a file to a browser that accepts
it, no caching by the browser (the service worker keeps the offline copy), the page's security
policy as HTTP headers (as nginx.conf sends them), and the skin report path answered with 201,
so the report flow can be tried without the real service. With --report-service URL the report path is forwarded to that report service instead
(as the web server in front of it does in a deployment), and the page's settings.json names this
server as the report service, so the page posts to its own origin. Prints "serving on URL" once
it listens; --port 0 takes a free port.

Every request it cannot take gets a 4xx answer, never a dropped connection: a path with a NUL
byte, a file outside the site folder (a link out of it is not followed), a folder without an
index.html (folders are not listed), and a report body that is not a JSON object.
"""
import argparse
import functools
import http.client
import http.server
import json
import os
import re
import sys
import urllib.parse

REPORT_PATH = "/api/apps/pebble_wick/v1/skin_reports"
MAX_REPORT_BYTES = 64 * 1024
TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".png": "image/png",
}


# The build's compressed copies, best first: (Accept-Encoding token, file suffix).
COPIES = (("br", ".br"), ("gzip", ".gz"))


def page_policy(root):
    """The page's Content-Security-Policy (its meta tag in index.html), with frame-ancestors,
    which only a header can carry; None when the page has none."""
    try:
        with open(os.path.join(root, "index.html"), encoding="utf-8") as f:
            found = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', f.read())
    except OSError:
        return None
    return found and found.group(1) + "; frame-ancestors 'none'"


def accepted_encodings(header):
    """The content codings an Accept-Encoding header accepts (those not given q=0)."""
    accepted = set()
    for part in (header or "").split(","):
        token, _, params = part.strip().partition(";")
        quality = re.search(r"q\s*=\s*([0-9.]+)", params)
        if token and not (quality and float(quality.group(1)) == 0):
            accepted.add(token.strip().lower())
    return accepted
def parse_report(body):
    """The report as a dict, or None when the body is not one JSON object (as strict JSON has it:
    no NaN or Infinity, no nesting deep enough to exhaust the parser)."""
    def refuse_constant(name):
        raise ValueError(f"{name} is not JSON")
    try:
        report = json.loads(body, parse_constant=refuse_constant)
    except (ValueError, RecursionError):
        return None
    return report if isinstance(report, dict) else None


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    quiet = False
    policy = None
    timeout = 30  # seconds a request may take to arrive, so a stalled client frees its thread
    report_service = None  # (host, port) of the report service, or None for the 201 stub

    def do_GET(self):
        if self.report_service and self.path.split("?", 1)[0] == "/settings.json":
            self.send_settings()
        else:
            super().do_GET()

    def send_head(self):
        """Serves only what lies inside the site folder, with links resolved first."""
        path = urllib.parse.unquote(self.path.split("?", 1)[0].split("#", 1)[0])
        if "\0" in path:
            self.send_error(400, "a path cannot hold a NUL byte")
            return None
        real = os.path.realpath(self.translate_path(self.path))
        if not self.in_site(real):
            self.send_error(404, "no such file in the site")
            return None
        copy = self.compressed_copy()
        return self.send_copy(*copy) if copy else super().send_head()

    def in_site(self, real):
        root = os.path.realpath(self.directory)
        return real == root or real.startswith(root + os.sep)

    def list_directory(self, path):
        self.send_error(404, "folders are not listed")
        return None

    def send_settings(self):
        try:
            with open(os.path.join(self.directory, "settings.json"), "rb") as f:
                settings = json.loads(f.read() or b"{}")
        except FileNotFoundError:
            settings = {}
        settings.setdefault("report_service_base", "http://" + self.headers.get("Host", ""))
        body = json.dumps(settings).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def forward_report(self, body):
        """Passes the report to the report service and its answer back, as a proxy does."""
        headers = {"Content-Type": self.headers.get("Content-Type", ""),
                   "X-Forwarded-For": self.client_address[0]}
        # This server is the page's own origin, so its page's post is no cross-origin request
        # for the report service to judge; a page of another origin is passed on as such.
        origin = self.headers.get("Origin")
        if origin and origin != "http://" + self.headers.get("Host", ""):
            headers["Origin"] = origin
        connection = http.client.HTTPConnection(*self.report_service, timeout=30)
        try:
            connection.request("POST", REPORT_PATH, body, headers)
            answer = connection.getresponse()
            status, answer_body = answer.status, answer.read()
            passed = {k: v for k, v in answer.getheaders()
                      if k.lower() in ("content-type", "retry-after")}
        except OSError as e:
            self.send_error(502, f"the report service at {self.report_service[0]}:"
                                 f"{self.report_service[1]} did not answer: {e}")
            return
        finally:
            connection.close()
        self.send_response(status)
        for name, value in passed.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(answer_body)))
        self.end_headers()
        self.wfile.write(answer_body)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Vary", "Accept-Encoding")
        if self.policy:
            self.send_header("Content-Security-Policy", self.policy)
        super().end_headers()

    def send_copy(self, path, encoding, suffix):
        f = open(path + suffix, "rb")
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(size))
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(path))))
        self.end_headers()
        return f

    def compressed_copy(self):
        """(file, coding, suffix) of the best compressed copy of the requested file that the
        browser accepts, or None (then the file goes as it is)."""
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or "Range" in self.headers:
            return None
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for encoding, suffix in COPIES:
            # A copy older than its file (the file edited since the build) is not its copy.
            # Whole seconds: the compressors give a copy its file's time, brotli without the
            # fraction.
            copy = path + suffix
            if (encoding in accepted and os.path.isfile(copy)
                    and self.in_site(os.path.realpath(copy))
                    and int(os.path.getmtime(copy)) >= int(os.path.getmtime(path))):
                return path, encoding, suffix
        return None

    def do_POST(self):
        if self.path.split("?", 1)[0] != REPORT_PATH:
            self.send_error(404, "only the skin report path takes POST")
            return
        try:
            length = int(self.headers.get("Content-Length", ""))
        except ValueError:
            self.send_error(411, "a report needs a Content-Length")
            return
        if length < 0 or length > MAX_REPORT_BYTES:
            self.send_error(413, f"a report is at most {MAX_REPORT_BYTES} bytes")
            return
        try:
            body = self.rfile.read(length)
        except TimeoutError:
            self.send_error(408, f"the report's {length} bytes did not arrive in time")
            return
        if len(body) < length:
            return  # the client went away
        if self.report_service:
            self.forward_report(body)
            return
        report = parse_report(body)
        if report is None:
            self.send_error(400, "a report is a JSON object")
            return
        print("report: " + json.dumps(report, ensure_ascii=False), file=sys.stderr, flush=True)
        answer = b'{"ok":true}'
        self.send_response(201)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the site folder (build-web/site)")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("--report-service", metavar="URL",
                        help="forward reports to this report service (http://127.0.0.1:PORT)")
    args = parser.parse_args()
    Handler.quiet = args.quiet
    Handler.policy = page_policy(args.root)
    if args.report_service:
        service = urllib.parse.urlsplit(args.report_service)
        if service.scheme != "http" or not service.hostname or not service.port:
            parser.error("--report-service needs http://HOST:PORT")
        Handler.report_service = (service.hostname, service.port)
    handler = functools.partial(Handler, directory=args.root)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as e:
        print(f"serve.py: cannot listen on 127.0.0.1:{args.port}: {e.strerror} "
              "(is another server running there? choose another port with --port)",
              file=sys.stderr)
        return 1
    print(f"serving {args.root} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
