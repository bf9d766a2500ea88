"""The Monte Carlo of a study's uncertainty from Python: the very numbers of orvan-study
--uncertainty for the same seed, with any number of threads; the uncertainties of a study."""

import json
import math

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
