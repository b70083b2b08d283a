#!/usr/bin/env python3
"""Writes sw-files.js: the files the service worker caches for offline use, by their path under
the site folder, and a version drawn from their contents (a new build gets a new cache)."""
import hashlib
import json
import os
import sys


def main():
    site, files = sys.argv[1], sys.argv[2:]
    digest = hashlib.sha256()
    names = []
    for path in sorted(files):
        name = os.path.relpath(path, site)
        if name == "sw.js":
            continue  # the worker itself is kept by the browser, not by its cache
        names.append(name)
        with open(path, "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    text = ("// Written by the build (list_cached_files.py): what the service worker caches.\n"
            "self.PEBBLEWICK_CACHE = " +
            json.dumps({"version": digest.hexdigest()[:16], "files": ["./"] + names}, indent=1) +
            ";\n")
    with open(os.path.join(site, "sw-files.js"), "w") as out:
        out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
