"""Random values of every type thrown at orvan.Study and orvan.evaluate.

Each call must give a result or raise one of the exceptions the module documents, never crash the
interpreter nor leak an untranslated C++ failure (RuntimeError); a study changes all or nothing; a
file that save() writes loads back as the same study, and a save that is refused writes nothing.

Run as a script by test_random_inputs.py in an interpreter of its own, so that a crash fails that
test instead of ending pytest. The search is derandomized: every run tries the same examples.
"""

import math
import os
import sys
import tempfile

from hypothesis import given, settings, strategies as st

import orvan

# What the module raises for a bad input: the type, the key, the rule or the calculation's fault
# (orvan.Error derives from ValueError or ArithmeticError), the file.
DOCUMENTED = (TypeError, KeyError, ValueError, ArithmeticError, OSError)

# Every key of a study and one that no study holds.
KEYS = st.sampled_from(orvan.Study.keys() + ["nozzle"])

# Values near and beyond the window's ranges and the station data, of the right type or not.
NUMBERS = st.one_of(
    st.floats(),
    st.floats(min_value=-1, max_value=3),
    st.sampled_from([0, -0.0, 1, 14.7, 60, 1e308, -1e308, 5e-324, math.inf, -math.inf, math.nan]),
    st.integers(min_value=-(10**400), max_value=10**400),
)
TEXTS = st.one_of(
    st.text(max_size=6),
    st.sampled_from(["0.7", "1,5", " 70 ", "nan", "inf", "1e999", "-0", "Mo", "Alpha", "Both",
                     "S", "F/mo", ""]),
)
OTHERS = st.one_of(
    st.none(), st.booleans(), st.complex_numbers(max_magnitude=10), st.binary(max_size=3),
    st.lists(st.floats(), max_size=3), st.dictionaries(st.text(max_size=2), st.integers(),
                                                       max_size=2),
)
VALUES = st.one_of(NUMBERS, TEXTS, OTHERS)
INPUTS = st.dictionaries(KEYS, VALUES, max_size=4)
CHECKS = st.one_of(st.booleans(), VALUES)
# Points for evaluate: numbers, lists of them, and values of any other type, alone or in lists.
POINT_NUMBERS = st.one_of(st.floats(), st.sampled_from([0, -0.0, 0.8, 1.1, 1e308, math.nan]))
POINTS = st.one_of(st.none(), POINT_NUMBERS, st.lists(POINT_NUMBERS, max_size=4), VALUES,
                   st.lists(VALUES, max_size=3))


def attempt(call, *args, **kwargs):
    """The call's result, or None where it raises a documented exception."""
    try:
        return call(*args, **kwargs), True
    except DOCUMENTED:
        return None, False


@settings(max_examples=120, deadline=None, derandomize=True, database=None)
@given(made=INPUTS, changes=INPUTS, check=CHECKS, mach=POINTS, alpha=POINTS)
def test_study_calls(made, changes, check, mach, alpha):
    study, _ = attempt(orvan.Study, check=check, **made)
    if study is None:
        study = orvan.Study.defaults()
    before = study.copy()
    _, changed = attempt(study.set, check=check, **changes)
    if not changed:
        assert study == before
    attempt(study.check)
    attempt(study.calculate, check=check)
    point_arguments = {name: value for name, value in (("mach", mach), ("alpha", alpha))
                       if value is not None}
    attempt(orvan.evaluate, study, **point_arguments)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "random.orvan")
        _, saved = attempt(study.save, path, check=check)
        if not saved:
            assert os.listdir(folder) == []
            return
        assert orvan.Study.load(path, check=check) == study


if __name__ == "__main__":
    test_study_calls()
    sys.exit(0)
