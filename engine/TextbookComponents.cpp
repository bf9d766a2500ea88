#include "engine/TextbookComponents.h"

#include "engine/CycleChecks.h"

#include <cmath>

namespace {

// ln pi / ln tau of a component, or not a number where either ratio is none or tau is 1.
double logRatio(double pi, double tau) {
    if (!(isPositiveNumber(pi) && isPositiveNumber(tau)) || tau == 1)
        return kNoAnswer;
    return std::log(pi) / std::log(tau);
}

// k = (gamma - 1)/gamma of a gas above 1, else none: the efficiencies then name no figure, and
// holdCpg reports the gas.
double exponentOf(const CpgGas& gas) {
    return std::isgreater(gas.gamma, 1.0) ? (gas.gamma - 1) / gas.gamma : kNoAnswer;
}

// k ln pi / ln tau.
double compressionEfficiency(double k, double pi, double tau) {
    return k * logRatio(pi, tau);
}

// ln tau / (k ln pi): the compression's form turned over.
double expansionEfficiency(double k, double pi, double tau) {
    return logRatio(tau, pi) / k;
}

} // namespace

StationTemperatures absoluteTemperatures(const MeasuredStations& m, bool metric) {
    return {absoluteTemperature(m.Tt2, metric),  absoluteTemperature(m.Tt2_5, metric),
            absoluteTemperature(m.Tt3, metric),  absoluteTemperature(m.Tt4, metric),
            absoluteTemperature(m.Tt6a, metric), absoluteTemperature(m.Tt13, metric)};
}

double stationRatio(double out, double in) {
    return isPositiveNumber(out) && isPositiveNumber(in) ? out / in : kNoAnswer;
}

CpgComponents stationRatios(const MeasuredStations& m, bool metric) {
    CpgComponents c;
    c.pi_cL = stationRatio(m.Pt2_5, m.Pt2);
    c.pi_cH = stationRatio(m.Pt3, m.Pt2_5);
    c.pi_f = stationRatio(m.Pt13, m.Pt2);
    c.pi_b = stationRatio(m.Pt4, m.Pt3);
    c.e_cL = c.e_cH = c.e_f = c.e_t = kNoAnswer;
    c.Tt4 = absoluteTemperature(m.Tt4, metric);
    return c;
}

CpgComponents cpgComponentsFromStations(const MeasuredStations& m, const CpgInputs& inputs) {
    const bool metric = inputs.units.metric;
    const StationTemperatures T = absoluteTemperatures(m, metric);
    const double k_c = exponentOf(inputs.cold);
    const double k_t = exponentOf(inputs.hot);

    CpgComponents c = stationRatios(m, metric);
    c.e_cL = compressionEfficiency(k_c, c.pi_cL, stationRatio(T.Tt2_5, T.Tt2));
    c.e_cH = compressionEfficiency(k_c, c.pi_cH, stationRatio(T.Tt3, T.Tt2_5));
    c.e_f = compressionEfficiency(k_c, c.pi_f, stationRatio(T.Tt13, T.Tt2));
    c.e_t = expansionEfficiency(k_t, stationRatio(m.Pt6a, m.Pt4), stationRatio(T.Tt6a, T.Tt4));
    return c;
}

CpgMeasured cpgFromStations(const MeasuredStations& m, const CpgInputs& inputs) {
    CpgMeasured measured;
    measured.held = holdCpg({inputs, cpgComponentsFromStations(m, inputs), {}, {}});
    const CpgHeld& held = measured.held;
    const StationTemperatures T = absoluteTemperatures(m, inputs.units.metric);
    const CpgFlight atTest = cpgFlight(held, 0, T.Tt2);
    if (atTest.coreGap != CycleGap::None)
        return measured;
    const double cpc = inputs.cold.cp;
    const double turbineWork =
        inputs.eta_m * (1 + atTest.f) * inputs.hot.cp * (held.engine.components.Tt4 - T.Tt6a);
    const double compressorWork = cpc * (T.Tt3 - T.Tt2);
    // Tt13 differs from Tt2: the fan has an efficiency.
    const double fanWork = cpc * (T.Tt13 - T.Tt2);
    measured.alpha_meas = (turbineWork - compressorWork) / fanWork;
    return measured;
}
