#!/usr/bin/env python3
"""Serves the web build for local use, on loopback only.

Static files from the site folder with the types browsers insist on (application/wasm for the
module, or it is refused), no caching by the browser (the service worker keeps the offline copy),
and the skin report path answered with 201, so the report flow can be tried without the real
service. Prints "serving on URL" once it listens; --port 0 takes a free port.
"""
import argparse
import functools
import http.server
import json
import sys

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


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    quiet = False

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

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
        body = self.rfile.read(length)
        try:
            report = json.loads(body)
        except ValueError:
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
    args = parser.parse_args()
    Handler.quiet = args.quiet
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
