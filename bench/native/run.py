"""The native benchmark suite: the in-process figures of pw_bench, then the figures of whole
processes (instructions per drawn frame beside raw GL, idle CPU of the window, the window's own
allocations per frame and page change, memory after every page, start-up time, the window's start
beside a bare window's). Prints one line per figure, every figure even when one misses; exits 1 when
one misses.

usage: run.py BUILD_DIR
"""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "drive"))
import drive  # noqa: E402
import frame_instructions  # noqa: E402
import window_census  # noqa: E402
import window_start  # noqa: E402

# The workplace's tools sit beside the repository.
WINDOW_LOOK = os.path.join(HERE, "..", "..", "..", "shared", "tools", "window-look")


def line(name, value, target, kind="value"):
    bound = "none" if target is None else f"{target:g}"
    print(f"{name} {kind}={value:.4g} target={bound}", flush=True)
    return target is None or value <= target


def memory_after_every_page(program, assets):
    """(private MB, RSS MB) of a headless session that renders, after paging the catalog."""
    d = drive.Drive(program, assets)
    try:
        d.open_main()
        with tempfile.TemporaryDirectory(prefix="pw-bench-") as shots:
            d.ok(f"screenshot {shots}/first.png")
            pages = len(os.listdir(os.path.join(assets, "Skins"))) // 6
            for _ in range(pages):
                d.ok("press ButtonNextPressed")
            d.ok(f"screenshot {shots}/last.png")
            with open(f"/proc/{d.proc.pid}/status") as f:
                status = dict(l.split(":", 1) for l in f)
        kb = lambda key: int(status[key].split()[0])  # noqa: E731
        return kb("RssAnon") / 1024, kb("VmRSS") / 1024
    finally:
        d.finish()


def startup_ms(program, assets, runs=10):
    """Launch to the first drawn frame of the main screen, median of fresh processes."""
    times = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory(prefix="pw-bench-") as data:
            start = time.monotonic()
            d = drive.Drive(program, assets, data_dir=data)
            d.open_main()
            d.ok(f"screenshot {data}/first.png")
            times.append((time.monotonic() - start) * 1000)
            d.finish()
    return statistics.median(times)


def idle_cpu_cores(program, assets):
    """Cores the window spends on the main screen, nothing done to it: a click on the welcome
    screen opens its interstitial, Escape closes it, and the fade to the main screen has run out
    before the CPU is measured."""
    with tempfile.TemporaryDirectory(prefix="pw-bench-") as data:
        run = subprocess.run(
            [WINDOW_LOOK, "--wait", "6", "--do", "click 0.5 0.5", "--do", "sleep 1", "--do", "key Escape",
             "--do", "sleep 3", "--cpu", "10",
             f"{data}/window.png", "--", program, "--data-dir", data, "--assets", assets],
            capture_output=True, text=True)
        found = re.search(r"cpu: ([0-9.]+) cores", run.stdout + run.stderr)
        if not found:
            sys.exit(f"window-look measured no CPU:\n{run.stdout}\n{run.stderr}")
        return float(found.group(1))


def main(build):
    program, assets = os.path.join(build, "pebblewick"), os.path.join(build, "assets")
    ok = subprocess.run([os.path.join(build, "pw_bench"), assets]).returncode == 0
    for kind in ("grid", "viewer"):
        ours, floor, ratio = frame_instructions.per_frame(os.path.join(build, "pw_bench"), assets,
                                                          kind)
        print(f"frame {kind}: {ours:.0f} instructions beside {floor:.0f} for raw GL",
              file=sys.stderr)
        ok &= line(f"frame_instructions_{kind}_vs_raw_gl", ratio, 1.5, "ratio")
    ok &= line("idle_cpu_cores", idle_cpu_cores(program, assets), 0.02)
    allocations = window_census.measure(build)
    for name, bound in (("allocs_per_still_frame", 0), ("allocs_per_turning_frame", 0),
                        ("allocs_per_page_change", 12)):
        ok &= line(name, allocations[name], bound)
    private, rss = memory_after_every_page(program, assets)
    ok &= line("private_mb_all_pages", private, 48)
    ok &= line("rss_mb_all_pages", rss, None)
    ok &= line("startup_ms", startup_ms(program, assets), None)
    ratio, ours, bare = window_start.measure(build)
    print(f"window start: {ours:.0f} ms to the first frame beside {bare:.0f} ms for a bare window",
          file=sys.stderr)
    ok &= line("startup_vs_bare_window", ratio, 1.5, "ratio")
    return 0 if ok else 1


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
