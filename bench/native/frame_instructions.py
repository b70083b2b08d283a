"""Instructions the whole process spends on drawn frames, counted with callgrind (these machines
have no hardware counters). A session's instructions with K drawn frames minus the same session
with none, over K: start-up and the driver's own work cancel out, the GL driver stays in.

usage: frame_instructions.py PROGRAM ASSETS grid|viewer  -> prints instructions per frame
"""

import os
import re
import subprocess
import sys
import tempfile

FRAMES = 6
OPENINGS = {
    "grid": ["load Main", "frames 2"],
    "viewer": ["load Main", "frames 2", "press characters[3]", "frames 2",
               "down ButtonRotateRightHold"],
}


def instructions(program, assets, lines):
    with tempfile.TemporaryDirectory(prefix="pw-bench-") as data:
        out = os.path.join(data, "callgrind.out")
        script = "\n".join(lines + ["quit"]) + "\n"
        env = dict(os.environ, LP_NUM_THREADS="0")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
             "--dump-instr=no", program, "--headless", "--drive", "--data-dir", data,
             "--assets", assets], input=script, capture_output=True, text=True, env=env)
        if run.returncode != 0:
            sys.exit(f"callgrind run failed ({run.returncode}):\n{run.stderr[-2000:]}")
        found = re.search(r"Collected\s*:\s*(\d+)", run.stderr)
        if not found:
            sys.exit("callgrind printed no instruction total:\n" + run.stderr[-2000:])
        return int(found.group(1))


def per_frame(program, assets, kind):
    opening = OPENINGS[kind]
    # Each drawn frame is a frame stepped and rendered offscreen, as a window draws it.
    with tempfile.TemporaryDirectory(prefix="pw-shot-") as shots:
        drawn = [f"frames 1\nscreenshot {shots}/f{i}.png" for i in range(FRAMES)]
        stepped = ["frames 1"] * FRAMES
        # The first screenshot also builds the GL context; both sessions pay it once.
        first = [f"screenshot {shots}/first.png"]
        with_frames = instructions(program, assets, opening + first + drawn)
        without = instructions(program, assets, opening + first + stepped)
    return (with_frames - without) // FRAMES


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[3] not in OPENINGS:
        sys.exit(__doc__)
    print(per_frame(sys.argv[1], sys.argv[2], sys.argv[3]))
