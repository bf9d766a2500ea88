"""The Python example draws the figures the study gives over bypass ratios."""

import runpy
import types

import orvan

from conftest import EXAMPLES
from test_results import same_bits


def load_example():
    """The example's names, read as an import reads them (its command-line part does not run)."""
    names = runpy.run_path(str(EXAMPLES / "nozzle_ratios.py"), run_name="nozzle_ratios")
    return types.SimpleNamespace(**names)


def test_each_line_is_the_sweep_over_bypass_ratios_at_that_nozzle_ratio():
    example = load_example()
    study = orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
    alphas, lines = example.curves(study)
    assert [ratio for ratio, _, _ in lines] == list(example.NOZZLE_RATIOS)
    for ratio, thrust, consumption in lines:
        # The sweep over alpha runs along the lower row at the design Mach number.
        sweep = orvan.Study.load(str(EXAMPLES / "defaults.orvan"))
        # A row of one Mach number is past the window's checks, which want a maximum above the
        # minimum.
        sweep.set(epn=ratio, cmbCond="Alpha", eloop1min=study["emo"], eloop1max=study["emo"],
                  eloop2min=study["eloop1min"], eloop2max=study["eloop1max"],
                  eloop2step=study["eloop1step"], check=False)
        figures = sweep.calculate(check=False).sweep
        assert same_bits(figures["Alpha"], alphas)
        assert same_bits(figures["F/mo"], thrust)
        assert same_bits(figures["S"], consumption)
