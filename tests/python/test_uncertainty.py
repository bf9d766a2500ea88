"""The Monte Carlo of a study's uncertainty from Python: the very numbers of orvan-study
--uncertainty for the same seed, with any number of threads; the uncertainties of a study."""

import json
import math
import os
import subprocess
import sys
import threading
import time

import numpy
import pytest

import orvan

from conftest import EXAMPLES, run_study


@pytest.fixture(name="small_study")
def fixture_small_study(tmp_path):
    """The defaults on 3 bypass ratios by 5 Mach numbers, Pt2.5 so uncertain that some samples
    fail, saved where orvan-study reads it."""
    study = orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
    study.set(eloop1min=0.7, eloop1max=1.9, eloop1step=0.6, eloop2min=0, eloop2max=1,
              eloop2step=0.25)
    study.set_uncertainties(lpt25=80, ltt4=10)
    path = tmp_path / "small.orvan"
    study.save(str(path))
    return study, path


def same_double(expected, actual):
    """Bit for bit; JSON's null for a figure without a value."""
    if expected is None:
        return math.isnan(actual)
    return expected == actual


def test_same_seed_gives_the_numbers_of_orvan_study(small_study):
    study, path = small_study
    status, out, err = run_study(path, "--uncertainty", 200, "--seed", 9, "--format", "json")
    assert status == 0, err
    document = json.loads(out)
    run = study.uncertainty(200, 9)

    assert run["seed"] == 9 and run["succeeded"] == document["uncertainty"]["succeeded"]
    assert run["failures"] and list(run["failures"].items()) == [
        (failure["reason"], failure["count"]) for failure in document["uncertainty"]["failures"]]
    for figure in document["design"]:
        band = run["design_percentiles"][figure["symbol"]]
        assert [same_double(figure[key], value)
                for key, value in zip(("p2.5", "p50", "p97.5"), band)] == [True] * 3
    columns = run["grid"]["F/mo"].shape[1]
    quantities = list(run["grid"])
    for index, row in enumerate(document["grid"]["rows"]):
        k, l = divmod(index, columns)
        assert (row[0], row[1]) == (run["grid_alpha"][k, l], run["grid_mach"][k, l])
        for q, quantity in enumerate(quantities):
            band = run["grid"][quantity][k, l]
            assert all(same_double(row[2 + 3 * q + i], band[i]) for i in range(3)), quantity
    assert len(document["sweep"]["rows"]) == run["sweep"]["F/mo"].shape[0] == 5


def test_threads_change_no_number(small_study):
    study, _ = small_study
    one, many = study.uncertainty(120, 4, threads=1), study.uncertainty(120, 4, threads=6)
    for quantity, bands in one["grid"].items():
        numpy.testing.assert_array_equal(bands, many["grid"][quantity])
    for symbol, samples in one["design"].items():
        numpy.testing.assert_array_equal(samples, many["design"][symbol])
    assert one["failures"] == many["failures"]


def test_design_samples_give_numpys_percentiles(small_study):
    study, _ = small_study
    run = study.uncertainty(300, 2)
    for symbol, samples in run["design"].items():
        assert len(samples) == run["succeeded"]
        numpy.testing.assert_allclose(numpy.percentile(samples, [2.5, 50, 97.5]),
                                      run["design_percentiles"][symbol], rtol=1e-13)
    assert run["succeeded"] + sum(run["failures"].values()) == 300


def test_uncertainties_default_and_set():
    study = orvan.Study.defaults()
    assert study.uncertainties["lpt3"] == pytest.approx(0.005 * 233)
    assert study.uncertainties["ltt4"] == 2 and study.uncertainties["ecpc"] == 0
    study.set_uncertainties(lpt3=1.5)
    assert study.uncertainties["lpt3"] == 1.5 and study != orvan.Study.defaults()


@pytest.mark.parametrize("values, error, message", [
    ({"ltt4": -1}, orvan.StudyError,
     '"study": "uncertainty.ltt4" must be a finite number at or above 0, not -1.'),
    ({"emo": 0.1}, orvan.StudyError,
     '"study": "uncertainty.emo" is not an uncertainty of an input: the station values (lpt2 '
     '... ltt13) and the constants Calculate reads (egamac, egamat, ecpc, ecpt, ehpr, eettab, '
     'epd, epn, epfn) have one.'),
    ({"lpt2": "0.1"}, TypeError, '"uncertainty.lpt2" takes a number, not str.'),
])
def test_refused_uncertainties_leave_the_study_as_it_was(values, error, message):
    study = orvan.Study.defaults()
    with pytest.raises(error) as raised:
        study.set_uncertainties(lpt3=1.5, **values)
    assert str(raised.value) == message
    assert study == orvan.Study.defaults()


def same_run(expected, actual):
    """Bit for bit: the samples, the failures and every band."""
    assert actual["succeeded"] == expected["succeeded"]
    assert actual["failures"] == expected["failures"]
    for symbol, samples in expected["design"].items():
        numpy.testing.assert_array_equal(actual["design"][symbol], samples)
    for part in ("grid", "sweep"):
        for quantity, bands in expected[part].items():
            numpy.testing.assert_array_equal(actual[part][quantity], bands)


def test_run_reads_the_study_as_it_was_at_the_call_while_another_thread_changes_it():
    """The run goes on without the interpreter's lock; another thread's set() and
    set_uncertainties() meanwhile replace the study's inputs, and must not reach the run."""
    study = orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
    expected = study.copy().uncertainty(20000, 3, threads=2)
    started, stop = threading.Event(), threading.Event()
    changes = []

    def change_the_study():
        started.wait()
        deadline = time.monotonic() + 30
        while not stop.is_set() and time.monotonic() < deadline:
            step = len(changes) % 5
            study.set(ltt4=1700 + step, eloop2step=0.05 + 0.01 * step)
            study.set_uncertainties(lpt3=1 + step, ltt4=3 + step)
            changes.append(step)

    changer = threading.Thread(target=change_the_study)
    changer.start()
    try:
        # The caller keeps the interpreter until the run lets it go, well within the switch
        # interval: the other thread's first change comes after the run has taken the study.
        started.set()
        run = study.uncertainty(20000, 3, threads=2)
        changes_during_run = len(changes)
    finally:
        stop.set()
        changer.join()
    assert changes_during_run > 0
    same_run(expected, run)


@pytest.mark.parametrize("n", [0, 100001, 300000])
def test_samples_beyond_the_range_are_refused(n):
    with pytest.raises(ValueError) as raised:
        orvan.Study.defaults().uncertainty(n)
    assert str(raised.value) == f"n must be from 1 to 100000, not {n}."


def test_more_threads_than_processors_run_on_the_processors_with_the_same_numbers():
    """A million threads asked for run on the processors the process may use: within a limit of
    the address space that one record of a study per thread asked for would pass at once. Under
    AddressSanitizer, whose shadow memory alone passes any such limit, without the limit."""
    code = """
import os
import resource
import orvan
if "asan" not in os.environ.get("LD_PRELOAD", ""):
    limit = 4 << 30
    resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
study = orvan.Study.defaults()
many, one = study.uncertainty(50, 3, threads=10**6), study.uncertainty(50, 3, threads=1)
assert many["design"]["et"].tolist() == one["design"]["et"].tolist()
print("ran")
"""
    run = subprocess.run([sys.executable, "-c", code], capture_output=True, check=False,
                         timeout=120, env=os.environ)
    assert run.returncode == 0, run.stderr.decode()
    assert run.stdout.decode().strip() == "ran"


def test_ctrl_c_stops_a_large_run_soon_in_its_first_phase():
    """Ctrl+C (SIGINT) in the first phase of a 100 x 100 study of 20,000 samples, which takes a
    second or more before any band, stops the run with KeyboardInterrupt within a quarter of a
    second. In a process of its own, so that a signal arriving late reaches no other test."""
    code = f"""
import os, signal, threading, time
import orvan
study = orvan.Study.load({str(EXAMPLES / "both-100x100.orvan")!r})
sent = []
def interrupt():
    sent.append(time.monotonic())
    os.kill(os.getpid(), signal.SIGINT)
threading.Timer(0.3, interrupt).start()
try:
    study.uncertainty(20000, threads=2)
    print("finished")
except KeyboardInterrupt:
    print(time.monotonic() - sent[0])
"""
    run = subprocess.run([sys.executable, "-c", code], capture_output=True, check=False,
                         timeout=120, env=os.environ)
    assert run.returncode == 0, run.stderr.decode()
    assert float(run.stdout.decode()) < 0.25


def test_figures_without_a_value_in_some_samples_are_banded_over_the_others(tmp_path):
    """Pt13 of 14.8 psia in mode Both leaves F/mo without a value at some points in part of the
    samples: they calculate all the same, each band is over the samples with a value there and
    the share without is given beside, the numbers of orvan-study's JSON."""
    study = orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
    study.set(cmbCond="Both", lpt13=14.8)
    path = tmp_path / "fan.orvan"
    study.save(str(path))
    run = study.uncertainty(300, 5)
    assert run["succeeded"] == 300 and run["failures"] == {}
    shares = run["grid_without_value"]["F/mo"]
    partly = (shares > 0) & (shares < 1)
    assert partly.any()
    assert numpy.isfinite(run["grid"]["F/mo"][partly]).all()
    assert set(run["design_without_value"].values()) == {0}
    assert len(run["design"]["F/mo"]) == 300

    status, out, err = run_study(path, "--uncertainty", 300, "--seed", 5, "--format", "json")
    assert status == 0, err
    grid = json.loads(out)["grid"]
    column = grid["columns"].index("F/mo (lbf/lbm.s) without value")
    columns = shares.shape[1]
    for index, row in enumerate(grid["rows"]):
        assert row[column] == shares[divmod(index, columns)]
