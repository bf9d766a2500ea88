#!/usr/bin/env python3
"""The Python module's costs, medians: import, a 100 x 100 study's calculate() beside the same
model written in numpy, evaluate().

    PYTHONPATH=build-release/python python3 bench/python_bench.py

scripts/bench runs it after the engine's benchmark, whose "Calculate, 100 x 100 study in Both"
is the figure calculate() is held against. calculate() and the numpy script are timed in turns,
a round of each at a time, so that both medians are of the same minutes of the machine.
"""

import pathlib
import statistics
import subprocess
import sys
import time

import numpy as np

EXAMPLES = pathlib.Path(__file__).resolve().parent.parent / "examples"

# The ambient temperature T0 against altitude, from the h^10 term down to the constant.
T0_BRITISH = [2.6222861384700902e-17, -2.40266907735649e-14, 9.37145052990272e-12,
              -2.0223478308438303e-09, 2.62143691847247e-07, -2.06604796955933e-05,
              0.000948413626919449, -0.0224697834746453, 0.233680719436836, -4.32569053355491,
              518.808957415553]
T0_METRIC = [2.54198637301984e-12, -7.01120842740658e-10, 8.23724159711041e-08,
             -5.35995487646417e-06, 0.000209861319040205, -0.0050112052153157,
             0.0701140882714123, -0.513549650560218, 1.69018243334161, -8.32004922542988,
             288.298466791732]


def numpy_study(x):
    """The grid and the design point of a study in mode Both as a user writes them in numpy from
    the study's inputs `x` (Study.to_dict()): the figures of each Mach number once, then the
    bypass ratios broadcast against them."""
    metric = x["metric"]
    gc, jeq = (1.0, 1000.0) if metric else (32.147, 778.16)
    def absolute(t):
        return 1.8 * t + 273.15 if metric else t + 458.69
    tt2, tt25, tt3, tt4, tt6a = (absolute(x[k]) for k in ("ltt2", "ltt25", "ltt3", "ltt4", "ltt6a"))
    t0 = np.polyval(T0_METRIC if metric else T0_BRITISH, x["eto"])
    gam_c, gam_t, cpc, cpt, hpr = x["egamac"], x["egamat"], x["ecpc"], x["ecpt"], x["ehpr"]
    pd, pn, pfn, ettab = x["epd"], x["epn"], x["epfn"], x["eettab"]

    pcl, tawcl = x["lpt25"] / x["lpt2"], tt25 / tt2
    ecl = np.log(pcl) * (gam_c - 1) / gam_c / np.log(tawcl)
    pch, tawch = x["lpt3"] / x["lpt25"], tt3 / tt25
    pb = x["lpt4"] / x["lpt3"]
    pt, tawt = x["lpt6a"] / x["lpt4"], tt6a / tt4
    et = np.log(tawt) * gam_t / (gam_t - 1) / np.log(pt)
    pf = x["lpt13"] / x["lpt2"]
    tawf = pf ** ((gam_c - 1) / (gam_c * ecl))
    tawn = pn ** ((gam_c - 1) / gam_c)
    rc, rt = (gam_c - 1) / gam_c * cpc, (gam_t - 1) / gam_t * cpt
    a0 = np.sqrt(gam_c * rc * jeq * gc * t0)

    alpha = np.arange(x["eloop1min"], x["eloop1max"] + x["eloop1step"] / 2, x["eloop1step"])
    mach = np.arange(x["eloop2min"], x["eloop2max"] + x["eloop2step"] / 2, x["eloop2step"])

    def ram(m0, fan_exponent):
        tawr = m0 ** 2 * ((gam_c - 1) * 0.5) + 1
        pr = tawr ** (gam_c / (gam_c - 1))
        po9 = np.minimum(((gam_t + 1) * 0.5) ** (gam_t / (gam_t - 1)) /
                         (pr * pd * pcl * pch * pb * pt * pn), 1)
        po19 = np.minimum(((gam_c + 1) * 0.5) ** fan_exponent / (pr * pd * pfn * pn), 1)
        return a0 * m0, tawr, pr, po9, po19

    tawlm = cpt * tt4 / (cpc * t0)
    _, tawr, pr, po9, po19 = ram(mach, (gam_c - 1) / gam_c)
    pt9p9 = po9 * pr * pd * pcl * pch * pb * pt * pn
    t9to = cpc * tawlm * tawt * tawn / cpt / pt9p9 ** ((gam_t - 1) / (gam_t * et))
    m9 = (pt9p9 ** ((gam_t - 1) / gam_t) - 1) * (2 / (gam_t - 1))
    v9ao = np.sqrt(gam_t * rt * t9to / (gam_c * rc)) * m9
    pt19p19 = po19 * pr * pd * pf * pfn
    t19to = tawr * tawf / pt19p19 ** ((gam_c - 1) / gam_c)
    m19 = np.sqrt((pt19p19 ** ((gam_c - 1) / gam_c) - 1) * (2 / (gam_c - 1)))
    v19ao = np.sqrt(t19to) * m19
    f = (tawlm - tawr * tawcl * tawch) / (ettab * hpr / (cpc * t0) - tawlm)
    ffmf = a0 / gc * ((1 - po19) * t19to / (v19ao * gam_c) + (v19ao - mach))

    a = alpha[:, None]
    fcmc = a0 / gc * ((1 + a) * rt * t9to * (1 - gam_c) / (rc * v9ao * gam_c) +
                      ((1 + a) * v9ao - mach))
    fmo = fcmc / (1 + a) + a / (1 + a) * ffmf
    s = f * (1e6 if metric else 3600.0) / ((1 + a) * fmo)
    kinetic = (1 + f) * v9ao ** 2 + a * v19ao ** 2 - (1 + a) * mach ** 2
    etap = 2 * mach * ((1 + f) * v9ao + a * v19ao - (1 + a) * mach) / kinetic
    etat = kinetic * a0 ** 2 / (2 * gc * f * hpr * jeq)
    shape = fmo.shape
    grid = {"Alpha": np.broadcast_to(a, shape), "Mo": np.broadcast_to(mach, shape),
            "F/mo": fmo, "Fc/mc": fcmc, "Ff/mf": np.broadcast_to(ffmf, shape),
            "M9": np.broadcast_to(m9, shape), "M19": np.broadcast_to(m19, shape),
            "f": np.broadcast_to(f, shape), "S": s, "Etta_p": etap, "Etta_t": etat,
            "Etta_o": etat * etap}
    design = ram(x["emo"], gam_c / (gam_c - 1))
    return alpha, mach, grid, design


def median_seconds(action, repetitions):
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        action()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def side_by_side_medians(actions, rounds=41, repetitions=25):
    """The median time of each action over `rounds` rounds, each a run of `repetitions` calls of
    every action in turn."""
    times = [[] for _ in actions]
    for _ in range(rounds):
        for action, spent in zip(actions, times):
            spent.append(median_seconds(action, repetitions))
    return [statistics.median(spent) for spent in times]


def import_seconds(statement, repetitions=21):
    """A fresh interpreter's time for `statement`, less that of an empty one."""
    def run(code):
        return lambda: subprocess.run([sys.executable, "-c", code], check=True)
    return median_seconds(run(statement), repetitions) - median_seconds(run("pass"), repetitions)


def check_same_model(result, inputs):
    """The numpy script is the module's model: the same grid to rounding."""
    alpha, mach, grid, _ = numpy_study(inputs)
    assert np.allclose(alpha, result.alpha, rtol=1e-12) and np.allclose(mach, result.mach)
    for name, values in grid.items():
        assert np.allclose(values, result.grid[name], rtol=1e-9, atol=1e-12), name


def main():
    import orvan

    study = orvan.Study.load(str(EXAMPLES / "both-100x100.orvan"))
    inputs = study.to_dict()
    result = study.calculate()
    check_same_model(result, inputs)
    mach, alpha = result.mach[None, :], result.alpha[:, None]
    rng = np.random.default_rng(1)
    scattered = (rng.uniform(0, 1, 10_000), rng.uniform(0.3, 2.28, 10_000))

    module, script = side_by_side_medians([study.calculate, lambda: numpy_study(inputs)])
    rows = [
        ("import orvan (fresh interpreter, less an empty one)", import_seconds("import orvan")),
        ("study.calculate(), 100 x 100 in Both, arrays included", module),
        ("  the same model in numpy, timed in turns with it", script),
        ("study.calculate() with its grid's twelve arrays read",
         median_seconds(lambda: [a for a in study.calculate().grid.values()], 201)),
        ("evaluate over 10^4 points, 100 Mach numbers x 100 bypass ratios",
         median_seconds(lambda: orvan.evaluate(study, mach=mach, alpha=alpha), 201)),
        ("evaluate over 10^4 scattered points",
         median_seconds(lambda: orvan.evaluate(study, mach=scattered[0], alpha=scattered[1]), 51)),
        ("result.to_frame(), 10^4 grid points", median_seconds(result.to_frame, 51)),
    ]
    for name, seconds in rows:
        print(f"{name:70} {seconds * 1e3:8.3f} ms")
    print(f"{'calculate() over the numpy script':70} {module / script:8.2f}")


if __name__ == "__main__":
    main()
