"""Instructions of one drawn frame beside its raw GL floor, counted with callgrind (these machines
have no hardware counters) in one pw_bench process: the frame's render plus the glFinish that
draws it, after a warm-up, with Mesa's on-disk shader cache off so no run leans on an earlier
one. Rounds alternate ours and the floor; the count of each is exact, so their median ratio is
steady under any load.

usage: frame_instructions.py PW_BENCH ASSETS grid|viewer  -> prints ours, the floor and the ratio
"""

import glob
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROUNDS = 3


def dumps(pw_bench, assets, kind):
    """[(name, instructions)] of every dump the run made, in order."""
    with tempfile.TemporaryDirectory(prefix="pw-bench-") as data:
        out = os.path.join(data, "callgrind.out")
        env = dict(os.environ, LP_NUM_THREADS="0", MESA_SHADER_CACHE_DISABLE="true")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", "--collect-atstart=no", "--dump-instr=no",
             f"--callgrind-out-file={out}", pw_bench, assets, "--frame-instructions", kind,
             str(ROUNDS)], capture_output=True, text=True, env=env)
        if run.returncode != 0:
            sys.exit(f"callgrind run of pw_bench failed ({run.returncode}):\n{run.stderr[-2000:]}")
        found = []
        for path in sorted(glob.glob(out + ".*"), key=lambda p: int(p.rsplit(".", 1)[1])):
            with open(path) as f:
                text = f.read()
            name = re.search(r"^desc: Trigger: Client Request: (\w+)", text, re.M)
            total = re.search(r"^totals: (\d+)", text, re.M)
            if name and total:
                found.append((name.group(1), int(total.group(1))))
        return found


def per_frame(pw_bench, assets, kind):
    """(ours, floor, median ratio) in instructions per frame."""
    counts = dumps(pw_bench, assets, kind)
    ours = [n for name, n in counts if name == "ours"]
    floor = [n for name, n in counts if name == "floor"]
    if len(ours) != ROUNDS or len(floor) != ROUNDS:
        sys.exit(f"callgrind dumped {len(ours)} frames and {len(floor)} floors of {kind}, "
                 f"not {ROUNDS} each")
    ratio = statistics.median(o / f for o, f in zip(ours, floor))
    return statistics.median(ours), statistics.median(floor), ratio


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[3] not in ("grid", "viewer"):
        sys.exit(__doc__)
    print(*per_frame(*sys.argv[1:]))
