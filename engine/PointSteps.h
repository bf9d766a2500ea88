#pragma once

// The steps of one operating point that do not depend on the bypass ratio, written once for
// both ways they run: checked step by step into the analysis record (each figure stored as soon
// as it is computed, a fault stopping the evaluation there), and unchecked into a cache of
// per-Mach figures whose faults the caller detects from the flags afterwards.
//
// Symbols: M0 flight Mach number; tawr, pr ram temperature and pressure ratios; tawlm burner-exit
// enthalpy ratio; po9, po19 = P0/P9, P0/P19 (below 1: nozzle choked); pt9p9, pt19p19 exit
// total-to-static pressure ratios; tt9to, t9to, tt19to, t19to exit temperatures over T0;
// m9f core-exit Mach figure (the square of the exit Mach number); v9ao, v19ao exit velocities over
// a0; f fuel/air ratio.

#include "engine/AnalysisState.h"
#include "engine/FloatFaults.h"

#include <cmath>

struct CheckedSteps {
    static double pass(double value) { return faultChecked(value); }
};
struct UncheckedSteps {
    static double pass(double value) { return value; }
};

// Steps 1 to 6: ram figures and the two nozzle checks. `fanExponentIsIsentropic` selects the
// exponent of the fan's critical ratio: (gamac - 1)/gamac for grid and sweep points,
// gamac/(gamac - 1) for the design point.
template <class Check, class Out>
void ramAndNozzleSteps(const AnalysisState& s, double m0, bool fanExponentIsIsentropic, Out& out) {
    out.vo = Check::pass(s.ao * m0);
    out.tawr = Check::pass(std::pow(m0, 2.0) * ((s.gamac - 1) * 0.5) + 1);
    out.pr = Check::pass(std::pow(out.tawr, s.gamac / (s.gamac - 1)));
    out.tawlm = Check::pass((s.cpt * s.tt4) / (s.cpc * s.to));
    // Critical total-to-static ratio of the hot gas over Pt9/P0.
    out.po9 = Check::pass(capAtOne(std::pow((s.gamat + 1) * 0.5, s.gamat / (s.gamat - 1)) /
                                   (out.pr * s.pd * s.pcl * s.pch * s.pb * s.pt * s.pn)));
    // The model divides by pr pd pfn pn here: the core nozzle's pn, not the fan ratio pf.
    const double fanExponent =
        fanExponentIsIsentropic ? (s.gamac - 1) / s.gamac : s.gamac / (s.gamac - 1);
    out.po19 = Check::pass(
        capAtOne(std::pow((s.gamac + 1) * 0.5, fanExponent) / (out.pr * s.pd * s.pfn * s.pn)));
}

// Steps 7 to 17: exit states of both streams and the fuel/air ratio, after steps 1 to 6.
template <class Check, class Out> void exitStateSteps(const AnalysisState& s, Out& out) {
    out.pt9p9 = Check::pass(out.po9 * out.pr * s.pd * s.pcl * s.pch * s.pb * s.pt * s.pn);
    // The model includes the nozzle factor tawn in Tt9/T0.
    out.tt9to = Check::pass(s.cpc * out.tawlm * s.tawt * s.tawn / s.cpt);
    // The exponent holds the turbine's polytropic efficiency et.
    out.t9to = Check::pass(out.tt9to / std::pow(out.pt9p9, (s.gamat - 1) / (s.gamat * s.et)));
    // No square root: m9f is the square of the isentropic exit Mach number (1 when choked).
    out.m9f = Check::pass((std::pow(out.pt9p9, (s.gamat - 1) / s.gamat) - 1) * (2 / (s.gamat - 1)));
    out.v9ao = Check::pass(quietSqrt(s.gamat * s.rt * out.t9to / (s.gamac * s.rc)) * out.m9f);
    out.pt19p19 = Check::pass(out.po19 * out.pr * s.pd * s.pf * s.pfn);
    out.tt19to = Check::pass(out.tawr * s.tawf);
    out.t19to = Check::pass(out.tt19to / std::pow(out.pt19p19, (s.gamac - 1) / s.gamac));
    out.m19 = Check::pass(
        quietSqrt((std::pow(out.pt19p19, (s.gamac - 1) / s.gamac) - 1) * (2 / (s.gamac - 1))));
    out.v19ao = Check::pass(quietSqrt(out.t19to) * out.m19);
    out.f = Check::pass((out.tawlm - out.tawr * s.tawcl * s.tawch) /
                        (s.ettab * s.hpr / (s.cpc * s.to) - out.tawlm));
}

// Steps 18 to 24, which depend on the bypass ratio alpha. Each is one expression, shared by the
// point-by-point evaluation and the study kernel so that both give the very same doubles.

// Core specific thrust Fc/mc, lbf s/lbm or N s/kg. The model has (1 + alpha) where the textbook
// form has (1 + f), and (1 - gamac) where it has (1 - P0/P9).
inline double coreSpecificThrust(const AnalysisState& s, double m0, double alpha, double t9to,
                                 double v9ao) {
    return (s.ao / s.gc) * ((1 + alpha) * s.rt * t9to * (1 - s.gamac) / (s.rc * v9ao * s.gamac) +
                            ((1 + alpha) * v9ao - m0));
}

// Fan specific thrust Ff/mf; independent of the bypass ratio.
inline double fanSpecificThrust(const AnalysisState& s, double m0, double po19, double t19to,
                                double v19ao) {
    return (s.ao / s.gc) * ((1 - po19) * t19to / (v19ao * s.gamac) + (v19ao - m0));
}

// Specific thrust F/mo: the mass-weighted mean of the two streams.
inline double specificThrust(double alpha, double fcmc, double ffmf) {
    return (1 / (1 + alpha)) * fcmc + (alpha / (1 + alpha)) * ffmf;
}

// Thrust-specific fuel consumption S: lbm/(lbf h) in British units, mg/(N s) in metric units.
inline double fuelConsumption(const AnalysisState& s, double alpha, double f, double fmo) {
    const double factor = s.metric ? 1000000.0 : 3600.0;
    return f * factor / ((1 + alpha) * fmo);
}

// Twice the kinetic energy added per unit of core mass flow, over a0^2.
inline double kineticEnergyGain(double m0, double alpha, double f, double v9ao, double v19ao) {
    return (1 + f) * v9ao * v9ao + alpha * v19ao * v19ao - (1 + alpha) * m0 * m0;
}

inline double propulsiveEfficiency(double m0, double alpha, double f, double v9ao, double v19ao) {
    return 2 * m0 * ((1 + f) * v9ao + alpha * v19ao - (1 + alpha) * m0) /
           kineticEnergyGain(m0, alpha, f, v9ao, v19ao);
}

inline double thermalEfficiency(const AnalysisState& s, double m0, double alpha, double f,
                                double v9ao, double v19ao) {
    return kineticEnergyGain(m0, alpha, f, v9ao, v19ao) * (s.ao * s.ao) /
           (2 * s.gc * f * s.hpr * s.jeq);
}
