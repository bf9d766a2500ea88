"""The property-based search of random_inputs.py, in an interpreter of its own: a crash of the
module (a signal) fails this test with what the search printed, instead of ending pytest."""

import pathlib
import subprocess
import sys

SEARCH = pathlib.Path(__file__).with_name("random_inputs.py")


def test_random_values_and_types_give_a_result_or_a_python_exception():
    run = subprocess.run([sys.executable, "-X", "faulthandler", str(SEARCH)], capture_output=True,
                         text=True, check=False, timeout=240)
    assert run.returncode == 0, f"exit status {run.returncode}\n{run.stdout}\n{run.stderr}"
