"""What the Python tests share: the example studies and orvan-study run as a user runs it."""

import os
import pathlib
import subprocess

import pytest

EXAMPLES = pathlib.Path(os.environ["ORVAN_EXAMPLES"])
STUDY_FILES = sorted(EXAMPLES.glob("*.orvan"))


def run_study(*arguments):
    """orvan-study with `arguments`: its exit status, standard output and standard error."""
    run = subprocess.run([os.environ["ORVAN_STUDY"], *map(str, arguments)],
                         capture_output=True, check=False)
    return run.returncode, run.stdout, run.stderr.decode()


def cli_message(stderr):
    """The message of orvan-study's one line on standard error, without its name."""
    prefix = "orvan-study: "
    assert stderr.startswith(prefix) and stderr.endswith("\n"), stderr
    return stderr[len(prefix):-1]


@pytest.fixture(params=STUDY_FILES, ids=lambda path: path.stem)
def study_file(request):
    """Each example study in turn."""
    return request.param
