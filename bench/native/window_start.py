"""The desktop program's start beside a bare window's, on one virtual X screen: from launch to
the first presented frame, the program with a fresh data folder (its welcome screen) and the
bare window (bare_window/main.cpp: the same context, one cleared frame). The allocation census
is preloaded into both with its counting off, only to stamp the first frame on the same clock
(CLOCK_MONOTONIC) as the launch. Rounds alternate the two; the figure is the median ratio.

usage: window_start.py BUILD_DIR   -> prints the ratio and both medians in milliseconds
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

import window_census

ROUNDS = 15


def first_frame_ms(command, env, log):
    start = time.monotonic_ns()
    proc = subprocess.Popen(command, env=dict(env, PW_ALLOC_CENSUS=log, PW_ALLOC_CENSUS_FRAMES="1"),
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    try:
        swaps = window_census.until(
            f"the first frame of {os.path.basename(command[0])}",
            lambda: window_census.census_lines(log, "swap") or (proc.poll() is not None and
                                                                 sys.exit(proc.stderr.read())))
        return (int(swaps[0][1]) - start) / 1e6
    finally:
        proc.kill()
        proc.wait()


def measure(build):
    program, assets = os.path.join(build, "pebblewick"), os.path.join(build, "assets")
    bare = os.path.join(build, "pw_bare_window")
    census = os.path.join(build, "libpw_alloc_census.so")
    size = (str(window_census.WINDOW_W), str(window_census.WINDOW_H))
    xvfb, env = window_census.x_server()
    env["LD_PRELOAD"] = census
    ours, floor = [], []
    try:
        for r in range(ROUNDS):
            with tempfile.TemporaryDirectory(prefix="pw-bench-") as folder:
                data = os.path.join(folder, "data")
                os.mkdir(data)
                sides = [
                    lambda: ours.append(first_frame_ms(
                        [program, "--data-dir", data, "--assets", assets, "--size", "x".join(size)],
                        env, os.path.join(folder, "ours.log"))),
                    lambda: floor.append(first_frame_ms([bare, *size], env,
                                                        os.path.join(folder, "bare.log"))),
                ]
                for side in (sides if r % 2 == 0 else reversed(sides)):
                    side()
    finally:
        xvfb.kill()
        xvfb.wait()
    ratio = statistics.median(o / f for o, f in zip(ours, floor))
    return ratio, statistics.median(ours), statistics.median(floor)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(*measure(sys.argv[1]))
