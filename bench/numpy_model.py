"""The engine's model in numpy, as a user writes it from the formulas of engine/: the component
figures of the station data, the figures of each Mach number, then the bypass ratios broadcast
against them. Every input may be a number or an array: the station data of many samples, say,
shaped (N, 1, 1) so that the figures of N samples at K bypass ratios by L Mach numbers come out
(N, K, L). The benchmarks hold it against the engine: python_bench.py for one study,
mc_numpy_peer.py for the Monte Carlo of its uncertainty."""

from types import SimpleNamespace

import numpy as np

# The ambient temperature T0 against altitude, from the h^10 term down to the constant.
T0_BRITISH = [2.6222861384700902e-17, -2.40266907735649e-14, 9.37145052990272e-12,
              -2.0223478308438303e-09, 2.62143691847247e-07, -2.06604796955933e-05,
              0.000948413626919449, -0.0224697834746453, 0.233680719436836, -4.32569053355491,
              518.808957415553]
T0_METRIC = [2.54198637301984e-12, -7.01120842740658e-10, 8.23724159711041e-08,
             -5.35995487646417e-06, 0.000209861319040205, -0.0050112052153157,
             0.0701140882714123, -0.513549650560218, 1.69018243334161, -8.32004922542988,
             288.298466791732]

# The grid's quantities in the order of orvan-study's columns; a sweep has the first seven.
GRID_QUANTITIES = ("F/mo", "Fc/mc", "Ff/mf", "M9", "M19", "f", "S", "Etta_p", "Etta_t", "Etta_o")
SWEEP_QUANTITIES = GRID_QUANTITIES[:7]


def component_figures(x):
    """The component and gas figures of the study inputs `x` (Study.to_dict()'s keys), with the
    constants the point figures read."""
    metric = x["metric"]
    gc, jeq = (1.0, 1000.0) if metric else (32.147, 778.16)

    def absolute(t):
        return 1.8 * t + 273.15 if metric else t + 458.69

    tt2, tt25, tt3, tt4, tt6a = (absolute(x[k]) for k in ("ltt2", "ltt25", "ltt3", "ltt4", "ltt6a"))
    gam_c, gam_t, cpc, cpt = x["egamac"], x["egamat"], x["ecpc"], x["ecpt"]
    c = SimpleNamespace(metric=metric, gc=gc, jeq=jeq, gam_c=gam_c, gam_t=gam_t, cpc=cpc, cpt=cpt,
                        hpr=x["ehpr"], ettab=x["eettab"], pd=x["epd"], pn=x["epn"],
                        pfn=x["epfn"], tt4=tt4)
    c.t0 = np.polyval(T0_METRIC if metric else T0_BRITISH, x["eto"])
    c.pcl, c.tawcl = x["lpt25"] / x["lpt2"], tt25 / tt2
    c.ecl = np.log(c.pcl) * (gam_c - 1) / gam_c / np.log(c.tawcl)
    c.pch, c.tawch = x["lpt3"] / x["lpt25"], tt3 / tt25
    c.pb, c.tawb = x["lpt4"] / x["lpt3"], tt4 / tt3
    c.pt, c.tawt = x["lpt6a"] / x["lpt4"], tt6a / tt4
    c.et = np.log(c.tawt) * gam_t / (gam_t - 1) / np.log(c.pt)
    c.pf = x["lpt13"] / x["lpt2"]
    c.tawf = c.pf ** ((gam_c - 1) / (gam_c * c.ecl))
    c.tawn = c.pn ** ((gam_c - 1) / gam_c)
    c.rc, c.rt = (gam_c - 1) / gam_c * cpc, (gam_t - 1) / gam_t * cpt
    c.a0 = np.sqrt(gam_c * c.rc * jeq * gc * c.t0)
    c.tawlm = cpt * tt4 / (cpc * c.t0)
    return c


def ram_figures(c, m0, fan_exponent):
    """V0, the ram ratios and both nozzle checks P0/P9, P0/P19 at the Mach numbers m0."""
    gam_c, gam_t = c.gam_c, c.gam_t
    tawr = m0 ** 2 * ((gam_c - 1) * 0.5) + 1
    pr = tawr ** (gam_c / (gam_c - 1))
    po9 = np.minimum(((gam_t + 1) * 0.5) ** (gam_t / (gam_t - 1)) /
                     (pr * c.pd * c.pcl * c.pch * c.pb * c.pt * c.pn), 1)
    po19 = np.minimum(((gam_c + 1) * 0.5) ** fan_exponent / (pr * c.pd * c.pfn * c.pn), 1)
    return c.a0 * m0, tawr, pr, po9, po19


def design_point(c, m0):
    """V0, tau_r, P0/P9, P0/P19 of the design point, whose fan check takes gamac/(gamac - 1)."""
    vo, tawr, _, po9, po19 = ram_figures(c, m0, c.gam_c / (c.gam_c - 1))
    return vo, tawr, po9, po19


def mach_figures(c, mach):
    """The figures of a grid or sweep point that depend on the Mach number alone."""
    gam_c, gam_t = c.gam_c, c.gam_t
    _, tawr, pr, po9, po19 = ram_figures(c, mach, (gam_c - 1) / gam_c)
    pt9p9 = po9 * pr * c.pd * c.pcl * c.pch * c.pb * c.pt * c.pn
    t9to = c.cpc * c.tawlm * c.tawt * c.tawn / c.cpt / pt9p9 ** ((gam_t - 1) / (gam_t * c.et))
    m9 = (pt9p9 ** ((gam_t - 1) / gam_t) - 1) * (2 / (gam_t - 1))
    v9ao = np.sqrt(gam_t * c.rt * t9to / (gam_c * c.rc)) * m9
    pt19p19 = po19 * pr * c.pd * c.pf * c.pfn
    t19to = tawr * c.tawf / pt19p19 ** ((gam_c - 1) / gam_c)
    m19 = np.sqrt((pt19p19 ** ((gam_c - 1) / gam_c) - 1) * (2 / (gam_c - 1)))
    v19ao = np.sqrt(t19to) * m19
    f = (c.tawlm - tawr * c.tawcl * c.tawch) / (c.ettab * c.hpr / (c.cpc * c.t0) - c.tawlm)
    ffmf = c.a0 / c.gc * ((1 - po19) * t19to / (v19ao * gam_c) + (v19ao - mach))
    return SimpleNamespace(mach=mach, t9to=t9to, m9=m9, v9ao=v9ao, m19=m19, v19ao=v19ao, f=f,
                           ffmf=ffmf)


def point_figures(c, m, a, efficiencies=True):
    """The quantities at bypass ratios `a` broadcast against the Mach figures `m`, by name (the
    efficiencies only where asked); those of the Mach number alone broadcast to the same shape."""
    gam_c, mach = c.gam_c, m.mach
    fcmc = c.a0 / c.gc * ((1 + a) * c.rt * m.t9to * (1 - gam_c) / (c.rc * m.v9ao * gam_c) +
                          ((1 + a) * m.v9ao - mach))
    fmo = fcmc / (1 + a) + a / (1 + a) * m.ffmf
    s = m.f * (1e6 if c.metric else 3600.0) / ((1 + a) * fmo)
    shape = fmo.shape
    figures = {"F/mo": fmo, "Fc/mc": fcmc, "Ff/mf": np.broadcast_to(m.ffmf, shape),
               "M9": np.broadcast_to(m.m9, shape), "M19": np.broadcast_to(m.m19, shape),
               "f": np.broadcast_to(m.f, shape), "S": s}
    if efficiencies:
        kinetic = (1 + m.f) * m.v9ao ** 2 + a * m.v19ao ** 2 - (1 + a) * mach ** 2
        etap = 2 * mach * ((1 + m.f) * m.v9ao + a * m.v19ao - (1 + a) * mach) / kinetic
        etat = kinetic * c.a0 ** 2 / (2 * c.gc * m.f * c.hpr * c.jeq)
        figures.update({"Etta_p": etap, "Etta_t": etat, "Etta_o": etat * etap})
    return figures


def study_axes(x):
    """The bypass ratios and Mach numbers of a study in mode Mo or Both: loop 1, loop 2."""
    alpha = np.arange(x["eloop1min"], x["eloop1max"] + x["eloop1step"] / 2, x["eloop1step"])
    mach = np.arange(x["eloop2min"], x["eloop2max"] + x["eloop2step"] / 2, x["eloop2step"])
    return alpha, mach


def numpy_study(x):
    """The grid and the design point of a study in mode Both from its inputs `x`."""
    c = component_figures(x)
    alpha, mach = study_axes(x)
    a = alpha[:, None]
    grid = point_figures(c, mach_figures(c, mach), a)
    shape = grid["F/mo"].shape
    grid = {"Alpha": np.broadcast_to(a, shape), "Mo": np.broadcast_to(mach, shape), **grid}
    return alpha, mach, grid, design_point(c, x["emo"])
