"""The sound cycle models written in numpy (bench/cycle_models_numpy.py, which the benchmark times
against the program's C++ cores) are the models of their design: the published figures it lists,
the window's engine at the default point, and identities that need no reference."""

import json
import pathlib
import sys
from types import SimpleNamespace

import numpy as np
import pytest

from conftest import EXAMPLES

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "bench"))
import cycle_models_numpy as models  # noqa: E402  (the peer lives with the benchmarks)


def window_study(metric=False):
    """The window's engine (examples/defaults.orvan), or the same engine in metric units: cp x
    4.1868, h_PR x 2.326, the stations as they are (psia, F in both unit systems)."""
    study = json.loads((EXAMPLES / "defaults.orvan").read_text(encoding="utf-8"))
    if metric:
        study.update(metric=True, ecpc=study["ecpc"] * 4.1868, ecpt=study["ecpt"] * 4.1868,
                     ehpr=study["ehpr"] * 2.326)
    return study


def window_points(model, M0, kft, alpha, metric=False):
    """A model's points of the window's engine at M0 (L,) by alpha (K, 1) at kft, and its figures
    in the study's unit system."""
    held, _ = models.study_engines(window_study(metric))[model]
    T0 = models.standard_t0(kft * 0.3048 if metric else kft, metric)
    p = models.grid(model, held, M0, T0, alpha)
    return p, models.cpg_figures(p) if model == "cpg" else models.tpg_figures(p, metric)


# Mattingly, Elements of Gas Turbine Propulsion (McGraw-Hill 1996), Example 7-6: separate-exhaust
# turbofan with losses, British units, the exit pressures as the example gives them.
TURBOFAN_7_6 = dict(
    inputs=SimpleNamespace(gamma_c=1.4, cp_c=0.240, gamma_t=1.33, cp_t=0.276, eta_b=0.99,
                           eta_m=0.99, pi_d_max=0.99, pi_n=0.99, pi_fn=0.99, h_PR=18400,
                           units=models.BRITISH),
    components=SimpleNamespace(pi_cL=36, pi_cH=1, pi_f=1.7, pi_b=0.96, e_cL=0.90, e_cH=0.90,
                               e_f=0.89, e_t=0.89, Tt4=3000),
    P0_P9=0.9, P0_P19=0.9, M0=0.8, T0=390, alpha=8)
# Mattingly, Elements of Propulsion: Gas Turbines and Rockets (AIAA 2006, 2nd ed.), Example 7.1:
# turbojet with losses, SI (no fan: pi_f 1, alpha 0), its core's exit pressure given.
TURBOJET_7_1 = dict(
    inputs=SimpleNamespace(gamma_c=1.4, cp_c=1.004, gamma_t=1.3, cp_t=1.239, eta_b=0.98,
                           eta_m=0.99, pi_d_max=0.95, pi_n=0.96, pi_fn=1, h_PR=42800,
                           units=models.METRIC),
    components=SimpleNamespace(pi_cL=10, pi_cH=1, pi_f=1, pi_b=0.94, e_cL=0.9, e_cH=0.9, e_f=1,
                               e_t=0.9, Tt4=1800),
    P0_P9=0.5, P0_P19=None, M0=2.0, T0=216.7, alpha=0)


def book_point(example):
    """The example's engine through the adapter: its one compressor as the LP compressor (an HP
    compressor of ratio 1), the exit pressures given."""
    held = models.cpg_hold(example["inputs"], example["components"], example["P0_P9"],
                           example["P0_P19"])
    return held, models.cpg_points(held, models.cpg_flight(held, example["M0"], example["T0"]),
                                   example["alpha"])


# The figures as the examples print them (7-6: F/m0 lbf s/lbm, S lbm/(lbf h); 7.1: a0 m/s, F/m0
# N s/kg, S mg/(N s), its efficiencies the exit-kinetic-energy forms). Within 0.1 %, the books'
# rounding.
@pytest.mark.parametrize("example, figure, reference", [
    (TURBOFAN_7_6, lambda h, p: p.flight.f, 0.02868),
    (TURBOFAN_7_6, lambda h, p: p.tau_t, 0.54866),
    (TURBOFAN_7_6, lambda h, p: p.Pt9_P9, 3.066),
    (TURBOFAN_7_6, lambda h, p: p.M9, 1.394),
    (TURBOFAN_7_6, lambda h, p: p.V9_a0, 2.427),
    (TURBOFAN_7_6, lambda h, p: p.flight.M19, 1.154),
    (TURBOFAN_7_6, lambda h, p: p.flight.V19_a0, 1.186),
    (TURBOFAN_7_6, lambda h, p: p.F_m0, 18.02),
    (TURBOFAN_7_6, lambda h, p: p.S, 0.6366),
    (TURBOJET_7_1, lambda h, p: p.flight.a0, 295.0),
    (TURBOJET_7_1, lambda h, p: p.flight.tau_lambda, 10.2506),
    (TURBOJET_7_1, lambda h, p: h.tau_c, 2.0771),
    (TURBOJET_7_1, lambda h, p: p.flight.f, 0.03567),
    (TURBOJET_7_1, lambda h, p: p.tau_t, 0.8155),
    (TURBOJET_7_1, lambda h, p: p.pi_t, 0.3746),
    (TURBOJET_7_1, lambda h, p: p.Pt9_P9, 11.621),
    (TURBOJET_7_1, lambda h, p: p.T9_T0, 3.846),
    (TURBOJET_7_1, lambda h, p: p.V9_a0, 4.250),
    (TURBOJET_7_1, lambda h, p: p.M9, 2.253),
    (TURBOJET_7_1, lambda h, p: p.F_m0, 806.9),
    (TURBOJET_7_1, lambda h, p: p.S, 44.21),
    (TURBOJET_7_1, lambda h, p: p.eta_T_exit, 0.4192),
    (TURBOJET_7_1, lambda h, p: p.eta_P_exit, 0.7439),
    (TURBOJET_7_1, lambda h, p: p.eta_O, 0.3118),
], ids=["7-6_f", "7-6_tau_t", "7-6_Pt9_P9", "7-6_M9", "7-6_V9_a0", "7-6_M19", "7-6_V19_a0",
        "7-6_F_m0", "7-6_S", "7.1_a0", "7.1_tau_lambda", "7.1_tau_c", "7.1_f", "7.1_tau_t",
        "7.1_pi_t", "7.1_Pt9_P9", "7.1_T9_T0", "7.1_V9_a0", "7.1_M9", "7.1_F_m0", "7.1_S",
        "7.1_eta_T_exit", "7.1_eta_P_exit", "7.1_eta_O"])
def test_cpg_gives_the_published_examples(example, figure, reference):
    held, point = book_point(example)
    assert figure(held, point) == pytest.approx(reference, rel=1e-3)


def default_point(model):
    """The window's default point: M0 0.8, alpha 1.1, 30 kft, British; its figures and the
    model's alpha_meas."""
    _, figures = window_points(model, np.float64(0.8), 30, np.float64(1.1))
    return {**figures, "alpha_meas": models.study_engines(window_study())[model][1]}


# cpg: the cycle models' design (worked apart from this code), within half a unit in the last
# digit it gives.
@pytest.mark.parametrize("figure, reference, rounding", [
    ("F/m0", 34.38, 0.005), ("S", 0.937, 0.0005), ("eta_T", 0.420, 0.0005),
    ("eta_O", 0.214, 0.0005), ("eta_T_exit", 0.17, 0.005), ("eta_P_exit", 1.26, 0.005),
    ("alpha_meas", 1.68, 0.005)])
def test_cpg_gives_the_designed_default_point(figure, reference, rounding):
    assert default_point("cpg")[figure] == pytest.approx(reference, abs=rounding)


# tpg: the program's own figures (its C++ core, engine/RealGasCycle.h, at this point), not an
# outside reference: the peer is the same model within 1e-3.
@pytest.mark.parametrize("figure, program", [
    ("F/m0", 33.82), ("S", 0.827), ("eta_T", 0.468), ("eta_O", 0.242), ("alpha_meas", 1.550)])
def test_tpg_gives_the_programs_default_point(figure, program):
    assert default_point("tpg")[figure] == pytest.approx(program, rel=1e-3)


def simple_turbojet():
    """pyCycle (NASA Glenn's open cycle library), example_cycles/simple_turbojet.py, design
    point, through the adapter: sea-level static (T0 518.67 R, M0 0), thrust 11,800 lbf, Tt4
    2370 R, compressor pressure ratio 13.5 at isentropic efficiency 0.83 (as the LP compressor;
    the HP compressor and the fan of ratio 1), turbine isentropic efficiency 0.86, burner dP/P
    0.03, no inlet or shaft losses, the nozzle expanded fully (P0/P9 = 1) with velocity
    coefficient 0.99 on the gross thrust, fuel C12H23 with heating value 44.85 MJ/kg (the
    formation enthalpies' difference: it enters with zero enthalpy on the elements' scale).
    The isentropic efficiencies become the polytropic ones of the same end states. Its airflow
    (lbm/s), fuel/air ratio, turbine pressure ratio Pt4/Pt5, TSFC (lbm/(lbf h)) and Tt3 (R)."""
    gases = models.combustion_gases(23 / 12)
    air, T0_R, Tt4_R = gases.air, 518.67, 2370.0
    T2 = np.float64(T0_R / 1.8)
    ln_pi = np.log(13.5)
    h2, phi2 = models.h_property(air, T2), models.phi_property(air, T2)
    Tt3s = models.temperature_from_phi(air, phi2 + air.R * ln_pi, T2)
    h3 = h2 + (models.h_property(air, Tt3s) - h2) / 0.83
    Tt3 = models.temperature_from_h(air, h3, Tt3s)
    e_c = air.R * ln_pi / (models.phi_property(air, Tt3) - phi2)

    inputs = SimpleNamespace(eta_b=1, eta_m=1, pi_d_max=1, pi_n=1, pi_fn=1,
                             h_PR=44.85e6 / models.BTU_PER_LBM, units=models.BRITISH)
    components = SimpleNamespace(pi_cL=13.5, pi_cH=1, pi_f=1, pi_b=0.97, e_cL=e_c, e_cH=1, e_f=1,
                                 e_t=1, Tt4=Tt4_R)

    def point():
        held = models.tpg_hold(inputs, components, gases, P0_P9=1.0)
        return models.tpg_points(held, models.tpg_flight(held, 0.0, T0_R), 0.0)

    # Tt5 comes from the power balance whatever e_t: the isentropic exit of the same enthalpy
    # drop over the efficiency gives pi_t, and pi_t with Tt5 the polytropic efficiency.
    first = point()
    hot, Tt4 = first.flight.products, np.float64(Tt4_R / 1.8)
    h4, phi4 = models.h_property(hot, Tt4), models.phi_property(hot, Tt4)
    h5s = h4 - (h4 - models.h_property(hot, first.Tt5)) / 0.86
    Tt5s = models.temperature_from_h(hot, h5s, first.Tt5)
    ln_pi_t = (models.phi_property(hot, Tt5s) - phi4) / hot.R
    components.e_t = (models.phi_property(hot, first.Tt5) - phi4) / (hot.R * ln_pi_t)

    p = point()
    f = p.flight.f
    net = (0.99 * (1 + f) * p.V9 - p.flight.V0) / models.G0  # lbf s/lbm
    return {"airflow": 11800 / net, "far": f, "turbine_pr": 1 / p.pi_t, "tsfc": f * 3600 / net,
            "Tt3": p.flight.Tt3 * 1.8}


# pyCycle's figures with its CEA thermodynamics and with its tabular thermodynamics, which differ
# from each other by up to 1.2 %: within 1 % of each.
@pytest.mark.parametrize("reference", [
    {"airflow": 147.553, "far": 0.0175587, "turbine_pr": 3.87681, "tsfc": 0.790421,
     "Tt3": 1190.178},
    {"airflow": 147.333, "far": 0.0177649, "turbine_pr": 3.85914, "tsfc": 0.798516,
     "Tt3": 1187.761},
], ids=["CEA", "tabular"])
def test_tpg_gives_the_simple_turbojet(reference):
    got = simple_turbojet()
    for figure, want in reference.items():
        assert got[figure] == pytest.approx(want, rel=0.01), figure


def test_tpg_compresses_as_cea():
    """The compression alone is the same NASA polynomials for air as CEA's: within 0.01 %."""
    assert simple_turbojet()["Tt3"] == pytest.approx(1190.178, rel=1e-4)


@pytest.mark.parametrize("model", ["cpg", "tpg"])
def test_without_bypass_flow_the_fan_adds_nothing_though_it_cannot_leave(model):
    """Example 7.1's turbojet (pi_f 1) at M0 0, where its fan's stream cannot leave (Pt19/P0 =
    pi_d_max pi_fn < 1): at alpha 0 the engine is its core."""
    example = dict(TURBOJET_7_1, M0=0.0)
    if model == "cpg":
        _, p = book_point(example)
    else:
        held = models.tpg_hold(example["inputs"], example["components"],
                               models.combustion_gases(), P0_P9=example["P0_P9"])
        p = models.tpg_points(held, models.tpg_flight(held, 0.0, example["T0"]), 0.0)
    assert np.isnan(p.flight.Ff_mf)
    assert p.F_m0 == p.Fc_mc > 0
    assert p.eta_O == 0 and p.eta_P == 0 and p.eta_T > 0


@pytest.mark.parametrize("model", ["cpg", "tpg"])
def test_the_choked_nozzles_exit_pressures_given_give_the_same_point(model):
    """The default point with P0/P9 and P0/P19 given as its choked convergent nozzles have them:
    each stream then expands to its throat, M = 1, and every figure is the same to 1e-9."""
    held, _ = models.study_engines(window_study())[model]
    M0, T0, alpha = 0.8, models.standard_t0(30, False), 1.1
    convergent = models.grid(model, held, M0, T0, alpha)
    assert convergent.P0_P9 < 1 and convergent.flight.P0_P19 < 1
    hold = models.cpg_hold if model == "cpg" else models.tpg_hold
    gases = () if model == "cpg" else (held.gases,)
    given = hold(held.inputs, held.components, *gases, P0_P9=float(convergent.P0_P9),
                 P0_P19=float(convergent.flight.P0_P19))
    figures = models.cpg_figures if model == "cpg" else lambda p: models.tpg_figures(p, False)
    want = figures(convergent)
    for figure, value in figures(models.grid(model, given, M0, T0, alpha)).items():
        assert value == pytest.approx(want[figure], rel=1e-9), figure


@pytest.mark.parametrize("model", ["cpg", "tpg"])
def test_the_measured_condition_gives_back_the_stations(model):
    """At the measured condition (M0 0, T0 = Tt2) and alpha = alpha_meas, the turbine's exit and
    pressure ratio are the measured ones; tpg's compressors and fan, by Newton's inversions,
    give back theirs."""
    study = window_study()
    held, alpha_meas = models.study_engines(study)[model]
    T2 = models.absolute(study["ltt2"], False)
    if model == "cpg":
        p = models.cpg_points(held, models.cpg_flight(held, 0.0, T2), alpha_meas)
        got = {"ltt3": p.flight.T0 * held.tau_c, "ltt6a": held.components.Tt4 * p.tau_t}
    else:
        p = models.tpg_points(held, models.tpg_flight(held, 0.0, T2), alpha_meas)
        x = p.flight
        got = {"ltt25": x.Tt2_5 * 1.8, "ltt3": x.Tt3 * 1.8, "ltt13": x.Tt13 * 1.8,
               "ltt6a": p.Tt5 * 1.8}
    for key, value in got.items():
        assert value == pytest.approx(models.absolute(study[key], False), rel=1e-9), key
    assert p.pi_t == pytest.approx(study["lpt6a"] / study["lpt4"], rel=1e-9)


BENCH_M0 = np.arange(100) / 99
BENCH_ALPHA = (0.3 + 1.8 * np.arange(100) / 99)[:, None]
# British per metric unit of a figure; the rest are ratios.
TO_BRITISH = {"F/m0": 1 / models.G0, "Fc/mc": 1 / models.G0, "Ff/mf": 1 / models.G0,
              "S": 3600 * models.G0 / 1e6, "V9": 1 / models.FOOT, "V19": 1 / models.FOOT}


@pytest.mark.parametrize("model", ["cpg", "tpg"])
def test_british_and_metric_units_give_the_same_engine(model):
    """Every figure of the benchmark's grid in both unit systems, to 1e-12 after conversion."""
    _, british = window_points(model, BENCH_M0, 30, BENCH_ALPHA)
    _, metric = window_points(model, BENCH_M0, 30, BENCH_ALPHA, metric=True)
    for figure, value in british.items():
        np.testing.assert_allclose(metric[figure] * TO_BRITISH.get(figure, 1), value, rtol=1e-12,
                                   atol=0, err_msg=figure)


@pytest.mark.parametrize("model", ["cpg", "tpg"])
def test_the_benchmark_grid_has_an_answer_everywhere_and_chokes_at_mach_1(model):
    """The window's ranges have an answer at every point (the design's); a choked nozzle exits at
    M = 1 with P0/P below 1 (the core everywhere at 30 kft), an unchoked one below M = 1 at P0."""
    p, figures = window_points(model, BENCH_M0, 30, BENCH_ALPHA)
    for figure, value in figures.items():
        assert np.isfinite(value).all(), figure
    assert (figures["P0/P9"] < 1).all()
    unchoked = 0
    for exit_pressure, mach in (("P0/P9", "M9"), ("P0/P19", "M19")):
        ratio, m = np.broadcast_arrays(figures[exit_pressure], figures[mach])
        np.testing.assert_allclose(m[ratio < 1], 1, rtol=1e-9, err_msg=mach)
        assert (m[ratio == 1] < 1).all(), mach
        unchoked += (ratio == 1).sum()
    # The fan unchokes at the lowest Mach numbers.
    assert unchoked > 0


def test_tpg_grid_is_its_points_one_by_one():
    """A grid whose turbine-exit and core-exit temperatures lie on both sides of the polynomials'
    middle temperature (Tt4 2300 F: Tt5 975 to 1181 K) gives each point's figures as the same
    point computed alone, where every temperature lies in one range."""
    held, _ = models.study_engines(window_study())["tpg"]
    components = SimpleNamespace(**{**vars(held.components), "Tt4": 2300 + 459.67})
    held = models.tpg_hold(held.inputs, components, held.gases)
    M0, alpha, T0 = np.linspace(0, 1, 5), np.linspace(0.3, 2.1, 4), models.standard_t0(0, False)
    grid = models.tpg_figures(models.grid("tpg", held, M0, T0, alpha[:, None]), False)
    assert (grid["V9"] > 0).all()
    for k, a in enumerate(alpha):
        for m, mach in enumerate(M0):
            alone = models.tpg_figures(models.grid("tpg", held, mach, T0, a), False)
            for figure, value in alone.items():
                cell = np.broadcast_to(grid[figure], (len(alpha), len(M0)))[k, m]
                assert cell == pytest.approx(value, rel=1e-12, abs=1e-300), figure
