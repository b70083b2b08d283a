"""What a test needs from the machine, and what happens when it is not there.

Under `./pw test` (which installs every tool and sets PW_ALL_TOOLS=1) and under CI (CI=true), a
test whose tool is missing fails with a line naming it, so a missing install step cannot pass as a
green run; run alone by hand, it is skipped with the same line.
"""

import importlib.util
import os
import shutil


def strict():
    return os.environ.get("CI", "").lower() in ("true", "1") or os.environ.get("PW_ALL_TOOLS") == "1"


def missing(programs=(), modules=()):
    """The named programs not on PATH and Python modules that cannot be imported."""
    return ([p for p in programs if not shutil.which(p)]
            + [f"python module {m}" for m in modules if importlib.util.find_spec(m) is None])


def unavailable(test, what):
    """Ends `test` for want of `what`: a failure where every tool must be there, else a skip."""
    line = f"missing {what} (./pw setup installs it)"
    if strict():
        test.fail(line)
    test.skipTest(line)


def needs(programs=(), modules=()):
    """A TestCase class decorator: every test of the class needs these programs and modules."""
    def wrap(cls):
        absent = missing(programs, modules)
        if not absent:
            return cls
        what = ", ".join(absent)

        def setUp(self):
            unavailable(self, what)
        cls.setUp = setUp
        cls.tearDown = lambda self: None
        return cls
    return wrap

