"""The sound cycle models, `cpg` (constant cp) and `tpg` (variable cp, NASA polynomials), in numpy
as a user writes them from the models' design: the component stage from the measured stations,
then what depends on the flight condition (the Mach numbers M0, shape (L,)), then the bypass
ratios broadcast against it: alpha shaped (K, 1) gives (K, L) arrays. The benchmarks hold the
program's C++ cores against it (cycle_models_peer.py).

Where a model has no answer a figure is not a number (the reason is not carried). Units: `cpg`
in the study's unit system throughout (British: Btu, lbm, lbf, ft, s, R; metric: kJ, kg, N, m, s,
K); `tpg` in SI inside (K, J/kg, m/s, N s/kg, kg/(N s)), tpg_figures() gives its figures in the
study's unit system. Station temperatures are captioned F in both unit systems, pressures psia.
"""

import json
import pathlib
from types import SimpleNamespace

import numpy as np

NASA9_FILE = pathlib.Path(__file__).resolve().parents[1] / "engine" / "data" / "species-polynomials.json"

# The units' definitions: the foot, standard gravity, the International Table Btu.
FOOT = 0.3048  # m
G0 = 9.80665  # m/s^2
BTU_PER_LBM = 2326.0  # J/kg
BRITISH = SimpleNamespace(gc=G0 / FOOT, J=BTU_PER_LBM / (FOOT * G0), s_factor=3600.0,
                          metric=False)
METRIC = SimpleNamespace(gc=1.0, J=1000.0, s_factor=1e6, metric=True)

# Newton's steps stop when every one moves T by no more than this fraction of T.
TOLERANCE = 1e-12
MOST_STEPS = 50

# U.S. Standard Atmosphere 1976: layer bases (geopotential km), base temperatures (K), lapse rates
# (K/km).
LAYER_KM = np.array([0.0, 11, 20, 32, 47, 51, 71])
LAYER_K = np.array([288.15, 216.65, 216.65, 228.65, 270.65, 270.65, 214.65])
LAPSE_K_PER_KM = np.array([-6.5, 0, 1, 2.8, 0, -2.8, -2])


def units_of(metric):
    return METRIC if metric else BRITISH


def absolute(fahrenheit, metric):
    """A station temperature in R (British) or K (metric)."""
    rankine = fahrenheit + 459.67
    return rankine / 1.8 if metric else rankine


def standard_t0(altitude, metric):
    """T0 of the 1976 standard atmosphere, R at an altitude in kft or K at one in km."""
    km = np.asarray(altitude, dtype=float) * (1.0 if metric else FOOT)
    layer = np.searchsorted(LAYER_KM, km, side="right") - 1
    kelvin = LAYER_K[layer] + LAPSE_K_PER_KM[layer] * (km - LAYER_KM[layer])
    return kelvin if metric else 1.8 * kelvin


def ram_recovery(m0):
    """eta_r of MIL-E-5008B: 1 up to M0 = 1, 1 - 0.075 (M0 - 1)^1.35 above."""
    return 1 - 0.075 * np.maximum(m0 - 1, 0) ** 1.35


def no_answer_unless(condition, x):
    return np.where(condition, x, np.nan)


def efficiency(e):
    """A polytropic efficiency, or not a number outside (0, 1]: the engine then has no answer."""
    return no_answer_unless((e > 0) & (e <= 1), e)


def study_inputs(study):
    """The constants of a study file (examples/*.orvan): gamma, cp (Btu/(lbm R) or kJ/(kg K)) of
    the cold and hot side (cpg only), eta_b, eta_m, pi_d_max, pi_n, pi_fn, h_PR (Btu/lbm or kJ/kg)
    and the unit system."""
    return SimpleNamespace(gamma_c=study["egamac"], cp_c=study["ecpc"], gamma_t=study["egamat"],
                           cp_t=study["ecpt"], eta_b=study["eettab"], eta_m=study["eettam"],
                           pi_d_max=study["epd"], pi_n=study["epn"], pi_fn=study["epfn"],
                           h_PR=study["ehpr"], units=units_of(study["metric"]))


STATIONS = ("2", "2_5", "3", "4", "6a", "13")


def study_stations(study):
    """The measured stations of a study file: total pressures Pt2 to Pt13, psia; total
    temperatures Tt2 to Tt13, F."""
    keys = ("2", "25", "3", "4", "6a", "13")
    return SimpleNamespace(**{f"Pt{n}": study[f"lpt{k}"] for n, k in zip(STATIONS, keys)},
                           **{f"Tt{n}": study[f"ltt{k}"] for n, k in zip(STATIONS, keys)})


def station_temperatures(m, metric):
    """The stations' total temperatures, absolute, by station: {"2": Tt2, "2_5": Tt2.5, ...}."""
    return {n: absolute(getattr(m, f"Tt{n}"), metric) for n in STATIONS}


def station_ratios(m, metric):
    """pi_cL, pi_cH, pi_f, pi_b of the stations and Tt4 absolute (R or K), as both models hold
    them."""
    return SimpleNamespace(pi_cL=m.Pt2_5 / m.Pt2, pi_cH=m.Pt3 / m.Pt2_5, pi_f=m.Pt13 / m.Pt2,
                           pi_b=m.Pt4 / m.Pt3, Tt4=absolute(m.Tt4, metric))


# ---------------------------------------------------------------------------------------------
# cpg: the textbook cycle with a calorically perfect gas on each side

def cpg_components(m, inputs):
    """The held components of the measured stations m: the ratios and the polytropic
    efficiencies e = ((gamma - 1)/gamma) ln pi / ln tau (compressors, fan), ln tau /
    (((gamma - 1)/gamma) ln pi) (the one turbine)."""
    metric = inputs.units.metric
    k_c = (inputs.gamma_c - 1) / inputs.gamma_c
    k_t = (inputs.gamma_t - 1) / inputs.gamma_t
    T = station_temperatures(m, metric)
    c = station_ratios(m, metric)
    c.e_cL = k_c * np.log(c.pi_cL) / np.log(T["2_5"] / T["2"])
    c.e_cH = k_c * np.log(c.pi_cH) / np.log(T["3"] / T["2_5"])
    c.e_f = k_c * np.log(c.pi_f) / np.log(T["13"] / T["2"])
    c.e_t = np.log(T["6a"] / T["4"]) / (k_t * np.log(m.Pt6a / m.Pt4))
    return c


def cpg_hold(inputs, components, P0_P9=None, P0_P19=None):
    """What depends on the engine alone. Exit pressures P0/P9, P0/P19 given replace the
    convergent nozzles (for the published examples); unset, a nozzle chokes or expands to P0."""
    g_c, g_t = inputs.gamma_c, inputs.gamma_t
    k_c, k_t = (g_c - 1) / g_c, (g_t - 1) / g_t
    c = components
    tau_cL = c.pi_cL ** (k_c / efficiency(c.e_cL))
    tau_cH = c.pi_cH ** (k_c / efficiency(c.e_cH))
    return SimpleNamespace(
        inputs=inputs, components=c, P0_P9=P0_P9, P0_P19=P0_P19, k_c=k_c, k_t=k_t,
        R_c=k_c * inputs.cp_c, R_t=k_t * inputs.cp_t, e_t=efficiency(c.e_t),
        tau_c=tau_cL * tau_cH, pi_c=c.pi_cL * c.pi_cH, tau_f=c.pi_f ** (k_c / efficiency(c.e_f)),
        critical_c=((g_c + 1) / 2) ** (g_c / (g_c - 1)),
        critical_t=((g_t + 1) / 2) ** (g_t / (g_t - 1)))


def exit_pressure_ratio(given, critical, Pt_P0):
    """P0/P of a stream of total-to-ambient ratio Pt/P0: as given, or a convergent nozzle's,
    choked where its total-to-static ratio at M = 1 (critical) lies below Pt/P0, else expanded
    to P0; not a number where the stream cannot leave (Pt/P not above 1)."""
    ratio = np.minimum(1.0, critical / Pt_P0) if given is None else np.full(np.shape(Pt_P0), given)
    return no_answer_unless(ratio * Pt_P0 > 1, ratio)


def cpg_flight(held, M0, T0):
    """Steps 1 to 3 and the fan's stream at the Mach numbers M0 and T0 (R or K): a0, V0 (ft/s or
    m/s), tau_r, pi_r, pi_d, tau_lambda, f, and the fan's Pt19/P0, P0/P19, T19/T0, M19, V19/a0,
    V19i/a0 (expanded to P0), V19, Ff/mf (lbf s/lbm or N s/kg)."""
    inp = held.inputs
    g_c, units = inp.gamma_c, inp.units
    x = SimpleNamespace(M0=M0, T0=T0)
    x.a0 = np.sqrt(g_c * held.R_c * units.J * units.gc * T0)
    x.V0 = x.a0 * M0
    x.tau_r = 1 + (g_c - 1) / 2 * M0 ** 2
    x.pi_r = x.tau_r ** (g_c / (g_c - 1))
    x.pi_d = inp.pi_d_max * ram_recovery(M0)
    x.tau_lambda = inp.cp_t * held.components.Tt4 / (inp.cp_c * T0)
    fuel_heat = inp.eta_b * inp.h_PR / (inp.cp_c * T0)
    f = (x.tau_lambda - x.tau_r * held.tau_c) / (fuel_heat - x.tau_lambda)
    x.f = no_answer_unless((fuel_heat > x.tau_lambda) & (f > 0), f)

    Pt19_P0 = x.pi_r * x.pi_d * held.components.pi_f * inp.pi_fn
    x.Pt19_P0 = Pt19_P0 = no_answer_unless(Pt19_P0 > 1, Pt19_P0)
    x.P0_P19 = exit_pressure_ratio(held.P0_P19, held.critical_c, Pt19_P0)
    x.Pt19_P19 = x.P0_P19 * Pt19_P0
    expansion = x.Pt19_P19 ** held.k_c
    x.T19_T0 = x.tau_r * held.tau_f / expansion
    x.M19 = np.sqrt(2 / (g_c - 1) * (expansion - 1))
    x.V19_a0 = x.M19 * np.sqrt(x.T19_T0)
    x.V19i_a0 = np.sqrt(2 / (g_c - 1) * x.tau_r * held.tau_f * (1 - Pt19_P0 ** -held.k_c))
    x.V19 = x.V19_a0 * x.a0
    x.Ff_mf = x.a0 / units.gc * (x.V19_a0 - M0 + x.T19_T0 * (1 - x.P0_P19) / (x.V19_a0 * g_c))
    return x


def cpg_points(held, x, alpha):
    """Steps 4, 5 and 7 to 9 at the bypass ratios alpha broadcast against the flight x: tau_t,
    pi_t, Pt9/P0, P0/P9, Pt9/P9, Tt9/T0, T9/T0, M9, V9/a0, V9i/a0, V9, Fc/mc, F/m0, S (lbm/(lbf h)
    or mg/(N s)), eta_O, eta_T, eta_P, eta_T_exit, eta_P_exit."""
    inp = held.inputs
    g_c, g_t, units = inp.gamma_c, inp.gamma_t, inp.units
    p = SimpleNamespace(flight=x, alpha=alpha)
    tau_t = 1 - x.tau_r * (held.tau_c - 1 + alpha * (held.tau_f - 1)) / (
        inp.eta_m * (1 + x.f) * x.tau_lambda)
    p.tau_t = no_answer_unless(tau_t > 0, tau_t)
    p.pi_t = p.tau_t ** (g_t / ((g_t - 1) * held.e_t))
    Pt9_P0 = x.pi_r * x.pi_d * held.pi_c * held.components.pi_b * p.pi_t * inp.pi_n
    p.Pt9_P0 = no_answer_unless(Pt9_P0 > 1, Pt9_P0)
    p.P0_P9 = exit_pressure_ratio(held.P0_P9, held.critical_t, p.Pt9_P0)
    p.Pt9_P9 = p.P0_P9 * p.Pt9_P0
    p.Tt9_T0 = inp.cp_c * x.tau_lambda * p.tau_t / inp.cp_t
    expansion = p.Pt9_P9 ** held.k_t
    p.T9_T0 = p.Tt9_T0 / expansion
    p.M9 = np.sqrt(2 / (g_t - 1) * (expansion - 1))
    p.V9_a0 = p.M9 * np.sqrt(g_t * held.R_t * p.T9_T0 / (g_c * held.R_c))
    p.V9i_a0 = np.sqrt(2 * inp.cp_t * p.Tt9_T0 * (1 - p.Pt9_P0 ** -held.k_t) / (g_c * held.R_c))
    p.V9 = p.V9_a0 * x.a0
    p.Fc_mc = x.a0 / units.gc * ((1 + x.f) * p.V9_a0 - x.M0 + (1 + x.f) * held.R_t / held.R_c *
                                 p.T9_T0 * (1 - p.P0_P9) / (p.V9_a0 * g_c))
    # The squared speeds over a0, which a0^2/gc makes energies per unit mass, ft lbf/lbm or J/kg.
    engine_figures(p, V0=x.V0, fuel_power=x.f * inp.h_PR * units.J, s_factor=units.s_factor,
                   energy=x.a0 ** 2 / units.gc, v0_squared=x.M0 ** 2,
                   ideal=(p.V9i_a0 ** 2, x.V19i_a0 ** 2), at_exit=(p.V9_a0 ** 2, x.V19_a0 ** 2))
    return p


def engine_figures(p, V0, fuel_power, s_factor, energy, v0_squared, ideal, at_exit):
    """F/m0, S and the efficiencies of either model from its streams' thrusts. V0 flight speed;
    fuel_power f h_PR per unit core air (with J in British units); s_factor f/(F/m0) to S;
    v0_squared and the squared jet speeds (core, fan) expanded to P0 (ideal) and at the exits
    (at_exit), which `energy` makes energies per unit mass in fuel_power's units."""
    alpha, f = p.alpha, p.flight.f
    # Without bypass flow the fan's stream adds nothing, whether it could leave or not.
    fan = alpha > 0
    p.F_m0 = p.Fc_mc / (1 + alpha) + alpha * np.where(fan, p.flight.Ff_mf, 0) / (1 + alpha)
    thrusts = p.F_m0 > 0
    p.S = no_answer_unless(thrusts, f * s_factor / ((1 + alpha) * p.F_m0))

    def jet_power(v9_squared, v19_squared):
        gain = ((1 + f) * v9_squared + alpha * np.where(fan, v19_squared, 0) -
                (1 + alpha) * v0_squared)
        return gain * energy / (2 * fuel_power)

    p.eta_O = (1 + alpha) * p.F_m0 * V0 / fuel_power
    p.eta_T = jet_power(*ideal)
    p.eta_T_exit = jet_power(*at_exit)
    p.eta_P = no_answer_unless(thrusts & (p.eta_T > 0), p.eta_O / p.eta_T)
    p.eta_P_exit = no_answer_unless(thrusts & (p.eta_T_exit > 0), p.eta_O / p.eta_T_exit)


def cpg_alpha_meas(held, m):
    """The bypass ratio at which the measured turbine drives the measured compressors and fan at
    the measured condition (T0 = Tt2, M0 = 0)."""
    inp = held.inputs
    T = station_temperatures(m, inp.units.metric)
    f = cpg_flight(held, np.float64(0), T["2"]).f
    turbine = inp.eta_m * (1 + f) * inp.cp_t * (T["4"] - T["6a"])
    return (turbine - inp.cp_c * (T["3"] - T["2"])) / (inp.cp_c * (T["13"] - T["2"]))


# ---------------------------------------------------------------------------------------------
# tpg: the same cycle with a thermally perfect gas

def _nasa9():
    data = json.loads(NASA9_FILE.read_text(encoding="utf-8"))
    low_mid_high = {tuple(s["T_range_K"]) for s in data["species"].values()}
    assert len(low_mid_high) == 1, "every species over the same ranges"
    return data, low_mid_high.pop()


NASA9, (T_LOW, T_MID, T_HIGH) = _nasa9()
RU = NASA9["universal_gas_constant_J_per_mol_K"]  # J/(mol K)
H_REFERENCE_K = 298.15  # sensible enthalpy 0 here; h_PR the heating value here


def gas_of(moles):
    """A gas of {species: mol per kg}: its coefficients a1..a7, b1, b2 below and above T_MID,
    each summed n_i Ru a (J/kg forms), rows of shape (9,) or (9, L) for a gas per Mach number,
    b1 shifted so that h is the sensible enthalpy; R = Ru sum n_i, J/(kg K)."""
    low = sum(n * RU * np.array(NASA9["species"][s]["low"]) for s, n in moles.items())
    high = sum(n * RU * np.array(NASA9["species"][s]["high"]) for s, n in moles.items())
    gas = SimpleNamespace(low=low, high=high, R=RU * sum(moles.values()))
    formation = h_of(coefficients(gas, np.float64(H_REFERENCE_K)), np.float64(H_REFERENCE_K))
    gas.low[7] -= formation
    gas.high[7] -= formation
    return gas


def combustion_gases(hydrogen_per_carbon=2.0):
    """Dry air, and what a kg of fuel CH_y burnt completely and lean changes per kg of air
    (CO2 + n_C, H2O + n_C y/2, O2 - n_C (1 + y/4), n_C = 1/(M_C + y M_H) mol/kg); f_stoich."""
    fractions = NASA9["dry_air_mole_fractions"]["values"]
    molar_mass = sum(x * NASA9["species"][s]["molar_mass_kg_per_mol"] for s, x in fractions.items())
    air = {s: x / molar_mass for s, x in fractions.items()}
    atoms = NASA9["atomic_masses_kg_per_mol"]
    y = hydrogen_per_carbon
    carbon = 1 / (atoms["C"] + y * atoms["H"])
    change = {"CO2": carbon, "H2O": carbon * y / 2, "O2": -carbon * (1 + y / 4)}
    return SimpleNamespace(air=gas_of(air), change=gas_of(change),
                           f_stoich=air["O2"] / (carbon * (1 + y / 4)))


def products(gases, f):
    """The products of f kg of fuel per kg of air, per kg of products: (air + f change)/(1 + f),
    with f of shape (L,) a gas per Mach number; not a number above stoichiometric."""
    f = no_answer_unless(f <= gases.f_stoich, f)
    per_kg = 1 / (1 + f)
    air, change = gases.air, gases.change
    rows = (slice(None),) + (None,) * np.ndim(f)  # each coefficient's row against f
    return SimpleNamespace(low=(air.low[rows] + f * change.low[rows]) * per_kg,
                           high=(air.high[rows] + f * change.high[rows]) * per_kg,
                           R=(air.R + f * change.R) * per_kg)


def coefficients(gas, T):
    """The nine coefficients at the temperatures T, rows that broadcast against T: one range's
    as they are where every T lies in it (most calls: the choice then costs nothing), else both
    ranges' picked element by element."""
    upper = np.asarray(T) > T_MID
    if upper.all():
        return gas.high
    if not upper.any():
        return gas.low
    # (9, 1, ..., gas's shape): each row against T's axes, the gas's own (one per Mach number) last.
    rows = (9,) + (1,) * (upper.ndim - gas.low.ndim + 1) + gas.low.shape[1:]
    return np.where(upper, gas.high.reshape(rows), gas.low.reshape(rows))


def cp_of(a, T):
    return (a[0] / T + a[1]) / T + a[2] + T * (a[3] + T * (a[4] + T * (a[5] + T * a[6])))


def dcp_dT_of(a, T):
    return -(2 * a[0] / T + a[1]) / T ** 2 + a[3] + T * (2 * a[4] + T * (3 * a[5] + T * 4 * a[6]))


def h_of(a, T):
    return (-a[0] / T + a[1] * np.log(T) + a[7] +
            T * (a[2] + T * (a[3] / 2 + T * (a[4] / 3 + T * (a[5] / 4 + T * a[6] / 5)))))


def phi_of(a, T):
    return (-(a[0] / (2 * T) + a[1]) / T + a[2] * np.log(T) + a[8] +
            T * (a[3] + T * (a[4] / 2 + T * (a[5] / 3 + T * a[6] / 4))))


def in_range(T):
    return no_answer_unless((T >= T_LOW) & (T <= T_HIGH), T)


def newton(step, T):
    """T after Newton's steps T - step(T) until every finite one is within TOLERANCE of T; not a
    number where a step has not converged after MOST_STEPS or T lies outside the data's range."""
    for _ in range(MOST_STEPS):
        dT = step(T)
        T = T - dT
        moving = np.abs(dT) > TOLERANCE * T  # False where not a number: those have no answer
        if not moving.any():
            break
    return in_range(no_answer_unless(~moving, T))


def h_property(gas, T):
    return h_of(coefficients(gas, T), T)


def phi_property(gas, T):
    return phi_of(coefficients(gas, T), T)


def temperature_from_h(gas, h, guess):
    def step(T):
        a = coefficients(gas, T)
        return (h_of(a, T) - h) / cp_of(a, T)
    return newton(step, guess)


def temperature_from_phi(gas, phi, guess):
    def step(T):
        a = coefficients(gas, T)
        return (phi_of(a, T) - phi) / cp_of(a, T) * T
    return newton(step, guess)


def along_phi(gas, T1, phi1, cp1, dphi):
    """T where phi = phi(T1) + dphi, from the constant-cp estimate T1 exp(dphi/cp(T1))."""
    return temperature_from_phi(gas, phi1 + dphi, T1 * np.exp(dphi / cp1))


def sound_speed(gas, T, cp):
    return np.sqrt(cp / (cp - gas.R) * gas.R * T)


def sonic_temperature(gas, Tt, ht, cpt):
    """T* of 2 [h(Tt) - h(T*)] = gamma(T*) R T*, from the constant-cp throat at gamma(Tt): the
    residual a^2 - 2 (ht - h) rises with T by R (gamma + T dgamma/dT) + 2 cp."""
    R = gas.R

    def step(T):
        a = coefficients(gas, T)
        cp = cp_of(a, T)
        cv = cp - R
        gamma = cp / cv
        slope = R * (gamma - T * R * dcp_dT_of(a, T) / cv ** 2) + 2 * cp
        return (gamma * R * T - 2 * (ht - h_of(a, T))) / slope

    T = newton(step, 2 * Tt / (cpt / (cpt - R) + 1))
    return no_answer_unless(T <= Tt, T)


def stream_exit(gas, Tt, Pt_P0, given_P0_P):
    """A stream's exit from its total state Tt (K) and Pt/P0: through a convergent nozzle
    (choked where the sonic throat's Pt/P* lies below Pt/P0) or to a given P0/P. P0_P, Pt_P,
    T (K), M, V and Vi (expanded isentropically to P0), m/s."""
    Pt_P0 = no_answer_unless(Pt_P0 > 1, Pt_P0)
    Tt = in_range(Tt)
    a = coefficients(gas, Tt)
    ht, phit, cpt = h_of(a, Tt), phi_of(a, Tt), cp_of(a, Tt)
    to_P0 = along_phi(gas, Tt, phit, cpt, -gas.R * np.log(Pt_P0))
    e = SimpleNamespace()
    if given_P0_P is None:
        T_throat = sonic_temperature(gas, Tt, ht, cpt)
        Pt_P_throat = np.exp((phit - phi_property(gas, T_throat)) / gas.R)
        e.P0_P = exit_pressure_ratio(None, Pt_P_throat, Pt_P0)
        # Choked, the exit is the throat; else it is at P0 itself.
        T = np.where(e.P0_P < 1, T_throat, to_P0)
    else:
        e.P0_P = exit_pressure_ratio(given_P0_P, None, Pt_P0)
        T = to_P0 if given_P0_P == 1 else along_phi(gas, Tt, phit, cpt,
                                                      -gas.R * np.log(e.P0_P * Pt_P0))
    e.Pt_P = e.P0_P * Pt_P0
    e.T = no_answer_unless(e.Pt_P > 1, T)
    a = coefficients(gas, e.T)
    e.V = np.sqrt(2 * (ht - h_of(a, e.T)))
    e.M = e.V / sound_speed(gas, e.T, cp_of(a, e.T))
    e.Vi = np.sqrt(2 * (ht - h_property(gas, no_answer_unless(e.Pt_P > 1, to_P0))))
    return e


def tpg_components(m, inputs, gases):
    """The held components of the measured stations m: the ratios, and the polytropic
    efficiencies of the entropy function, R ln pi = e [phi(T_out) - phi(T_in)] of air for the
    compressors and the fan, phi(Tt6a) - phi(Tt4) = e_t R ln(Pt6a/Pt4) of the measured burner's
    products (f from its balance at the measured Tt3, Tt4) for the turbine."""
    T = {n: np.float64(t) for n, t in station_temperatures(m, True).items()}
    c = station_ratios(m, inputs.units.metric)
    air = gases.air
    phi = {n: phi_property(air, in_range(t)) for n, t in T.items()}
    c.e_cL = air.R * np.log(c.pi_cL) / (phi["2_5"] - phi["2"])
    c.e_cH = air.R * np.log(c.pi_cH) / (phi["3"] - phi["2_5"])
    c.e_f = air.R * np.log(c.pi_f) / (phi["13"] - phi["2"])
    f = burner_fuel_air_ratio(gases, T["3"], T["4"], inputs.eta_b, joules_per_kg(inputs))
    hot = products(gases, f)
    c.e_t = ((phi_property(hot, T["6a"]) - phi_property(hot, T["4"])) /
             (hot.R * np.log(m.Pt6a / m.Pt4)))
    return c


def joules_per_kg(inputs):
    return inputs.h_PR * (1000.0 if inputs.units.metric else BTU_PER_LBM)


def burner_fuel_air_ratio(gases, Tt3, Tt4, eta_b, h_PR):
    """f of h_air(Tt3) + f eta_b h_PR = h_air(Tt4) + f h_change(Tt4) (J/kg), which is linear in
    f; not a number where Tt4 is not above Tt3 or f above stoichiometric."""
    heating = h_property(gases.air, in_range(Tt4)) - h_property(gases.air, in_range(Tt3))
    heat_per_fuel = eta_b * h_PR - h_property(gases.change, in_range(Tt4))
    f = heating / heat_per_fuel
    return no_answer_unless((heating > 0) & (heat_per_fuel > 0) & (f <= gases.f_stoich), f)


def tpg_hold(inputs, components, gases, P0_P9=None, P0_P19=None):
    """What depends on the engine alone, SI: Tt4 (K), h_PR (J/kg), pi_c, and the rise of the air's
    entropy function along each polytropic path, dphi = R ln pi / e, J/(kg K)."""
    c = components
    R = gases.air.R
    return SimpleNamespace(
        inputs=inputs, components=c, gases=gases, P0_P9=P0_P9, P0_P19=P0_P19,
        Tt4=c.Tt4 if inputs.units.metric else c.Tt4 / 1.8, h_PR=joules_per_kg(inputs),
        pi_c=c.pi_cL * c.pi_cH, e_t=efficiency(c.e_t),
        dphi_cL=R * np.log(c.pi_cL) / efficiency(c.e_cL),
        dphi_cH=R * np.log(c.pi_cH) / efficiency(c.e_cH),
        dphi_f=R * np.log(c.pi_f) / efficiency(c.e_f))


def tpg_flight(held, M0, T0):
    """What depends on the flight condition, at the Mach numbers M0 (L,) and T0 (R or K), SI: a0,
    V0, pi_r, pi_d, Tt2, Tt2_5, Tt3, Tt13, f, the products at f and their h4, phi4, cp4 at Tt4 and
    h_min at T_LOW, the compressors' and the fan's work per kg, Pt9/P0 without the turbine's ratio,
    and the fan's stream (Pt19/P0, its exit, Ff/mf in N s/kg)."""
    inp, air = held.inputs, held.gases.air
    x = SimpleNamespace(M0=M0, T0=in_range(T0 if inp.units.metric else T0 / 1.8))
    a = coefficients(air, x.T0)
    cp0, h0 = cp_of(a, x.T0), h_of(a, x.T0)
    x.a0 = sound_speed(air, x.T0, cp0)
    x.V0 = x.a0 * M0
    kinetic = x.V0 ** 2 / 2
    x.Tt2 = temperature_from_h(air, h0 + kinetic, x.T0 + kinetic / cp0)
    a = coefficients(air, x.Tt2)
    phi2, cp2, h2 = phi_of(a, x.Tt2), cp_of(a, x.Tt2), h_of(a, x.Tt2)
    x.pi_r = np.exp((phi2 - phi_of(coefficients(air, x.T0), x.T0)) / air.R)
    x.pi_d = inp.pi_d_max * ram_recovery(M0)

    x.Tt2_5 = along_phi(air, x.Tt2, phi2, cp2, held.dphi_cL)
    x.Tt13 = along_phi(air, x.Tt2, phi2, cp2, held.dphi_f)
    a = coefficients(air, x.Tt2_5)
    x.Tt3 = along_phi(air, x.Tt2_5, phi_of(a, x.Tt2_5), cp_of(a, x.Tt2_5), held.dphi_cH)

    x.f = burner_fuel_air_ratio(held.gases, x.Tt3, held.Tt4, inp.eta_b, held.h_PR)
    x.products = products(held.gases, x.f)
    a = coefficients(x.products, held.Tt4)
    x.h4, x.phi4, x.cp4 = h_of(a, held.Tt4), phi_of(a, held.Tt4), cp_of(a, held.Tt4)
    x.h_min = h_property(x.products, np.float64(T_LOW))
    x.compressor_work = h_property(air, x.Tt3) - h2
    x.fan_work = h_property(air, x.Tt13) - h2
    x.Pt9_P0_by_pi_t = x.pi_r * x.pi_d * held.pi_c * held.components.pi_b * inp.pi_n

    x.Pt19_P0 = x.pi_r * x.pi_d * held.components.pi_f * inp.pi_fn
    fan = stream_exit(air, x.Tt13, x.Pt19_P0, held.P0_P19)
    x.P0_P19, x.Pt19_P19, x.T19, x.M19, x.V19, x.V19i = (fan.P0_P, fan.Pt_P, fan.T, fan.M, fan.V,
                                                         fan.Vi)
    x.Ff_mf = x.V19 - x.V0 + air.R * x.T19 * (1 - x.P0_P19) / x.V19
    return x


def tpg_points(held, x, alpha):
    """The points at the bypass ratios alpha broadcast against the flight x, SI: Tt5 (K) from the
    power balance eta_m (1 + f) [h(Tt4) - h(Tt5)] = [h(Tt3) - h(Tt2)] + alpha [h(Tt13) - h(Tt2)],
    tau_t, pi_t from phi(Tt5) - phi(Tt4) = e_t R ln pi_t, the core's stream (Pt9/P0, P0/P9, Pt9/P9,
    T9, M9, V9, V9i), Fc/mc, F/m0 (N s/kg), S (kg/(N s)) and the efficiencies."""
    p = SimpleNamespace(flight=x, alpha=alpha)
    hot = x.products
    drop = (x.compressor_work + alpha * x.fan_work) / (held.inputs.eta_m * (1 + x.f))
    h5 = no_answer_unless(x.h4 - drop > x.h_min, x.h4 - drop)
    p.Tt5 = temperature_from_h(hot, h5, held.Tt4 - drop / x.cp4)
    p.tau_t = p.Tt5 / held.Tt4
    p.pi_t = np.exp((phi_property(hot, p.Tt5) - x.phi4) / (held.e_t * hot.R))
    p.Pt9_P0 = x.Pt9_P0_by_pi_t * p.pi_t
    core = stream_exit(hot, p.Tt5, p.Pt9_P0, held.P0_P9)
    p.P0_P9, p.Pt9_P9, p.T9, p.M9, p.V9, p.V9i = (core.P0_P, core.Pt_P, core.T, core.M, core.V,
                                                  core.Vi)
    p.Fc_mc = (1 + x.f) * p.V9 - x.V0 + (1 + x.f) * hot.R * p.T9 * (1 - p.P0_P9) / p.V9
    engine_figures(p, V0=x.V0, fuel_power=x.f * held.h_PR, s_factor=1.0, energy=1.0,
                   v0_squared=x.V0 ** 2, ideal=(p.V9i ** 2, x.V19i ** 2),
                   at_exit=(p.V9 ** 2, x.V19 ** 2))
    return p


def tpg_alpha_meas(held, m):
    """alpha_meas from eta_m (1 + f) [h(Tt4) - h(Tt6a)] = [h(Tt3) - h(Tt2)] + alpha_meas
    [h(Tt13) - h(Tt2)], f and the products from the burner at the measured condition."""
    at_test = tpg_flight(held, np.float64(0), absolute(m.Tt2, held.inputs.units.metric))
    air, hot = held.gases.air, at_test.products
    h = {n: h_property(hot if n in ("4", "6a") else air, np.float64(T))
         for n, T in station_temperatures(m, True).items()}
    turbine = held.inputs.eta_m * (1 + at_test.f) * (h["4"] - h["6a"])
    return (turbine - (h["3"] - h["2"])) / (h["13"] - h["2"])


def point_figures(p, thrust=1.0, consumption=1.0, velocity=1.0):
    """The figures of either model's points by name, specific thrusts, S and V9, V19 times these
    factors, the rest as they are."""
    x = p.flight
    return {"F/m0": p.F_m0 * thrust, "Fc/mc": p.Fc_mc * thrust, "Ff/mf": x.Ff_mf * thrust,
            "f": x.f, "S": p.S * consumption, "M9": p.M9, "M19": x.M19, "eta_P": p.eta_P,
            "eta_T": p.eta_T, "eta_O": p.eta_O, "tau_t": p.tau_t, "pi_t": p.pi_t,
            "P0/P9": p.P0_P9, "P0/P19": x.P0_P19, "V9": p.V9 * velocity, "V19": x.V19 * velocity,
            "eta_T_exit": p.eta_T_exit, "eta_P_exit": p.eta_P_exit}


def cpg_figures(p):
    """The study's figures of cpg points: in its unit system already."""
    return point_figures(p)


def tpg_figures(p, metric):
    """The study's figures of tpg points in the study's unit system: specific thrusts from N s/kg
    to lbf s/lbm, S from kg/(N s) to lbm/(lbf h) or mg/(N s), V9, V19 from m/s to ft/s."""
    if metric:
        return point_figures(p, consumption=1e6)
    return point_figures(p, thrust=1 / G0, consumption=3600 * G0, velocity=1 / FOOT)


def study_engines(study):
    """Both models' held engines of a study file's measured engine and their alpha_meas:
    {"cpg": (held, alpha_meas), "tpg": (held, alpha_meas)}."""
    inputs, stations = study_inputs(study), study_stations(study)
    cpg = cpg_hold(inputs, cpg_components(stations, inputs))
    gases = combustion_gases()
    tpg = tpg_hold(inputs, tpg_components(stations, inputs, gases), gases)
    return {"cpg": (cpg, cpg_alpha_meas(cpg, stations)),
            "tpg": (tpg, tpg_alpha_meas(tpg, stations))}


def grid(model, held, M0, T0, alpha):
    """A model's points over alpha (K, 1) by M0 (L,): cpg_points or tpg_points after the flight."""
    if model == "cpg":
        return cpg_points(held, cpg_flight(held, M0, T0), alpha)
    return tpg_points(held, tpg_flight(held, M0, T0), alpha)
