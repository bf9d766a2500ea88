#include "engine/TextbookComponents.h"

#include <cmath>

namespace {

// Comparisons are the quiet ones (std::isgreater): a value may be not a number, on which an
// ordinary > raises the invalid-operation flag.
bool isPositiveNumber(double x) {
    return std::isgreater(x, 0.0) && std::isfinite(x);
}

// out/in for two finite values above 0; otherwise no ratio.
double ratio(double out, double in) {
    return isPositiveNumber(out) && isPositiveNumber(in) ? out / in : kNoAnswer;
}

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

CpgComponents stationRatios(const MeasuredStations& m, bool metric) {
    CpgComponents c;
    c.pi_cL = ratio(m.Pt2_5, m.Pt2);
    c.pi_cH = ratio(m.Pt3, m.Pt2_5);
    c.pi_f = ratio(m.Pt13, m.Pt2);
    c.pi_b = ratio(m.Pt4, m.Pt3);
    c.e_cL = c.e_cH = c.e_f = c.e_t = kNoAnswer;
    c.Tt4 = absoluteTemperature(m.Tt4, metric);
    return c;
}

CpgComponents cpgComponentsFromStations(const MeasuredStations& m, const CpgInputs& inputs) {
    const bool metric = inputs.units.metric;
    const double Tt2 = absoluteTemperature(m.Tt2, metric);
    const double Tt2_5 = absoluteTemperature(m.Tt2_5, metric);
    const double Tt3 = absoluteTemperature(m.Tt3, metric);
    const double Tt4 = absoluteTemperature(m.Tt4, metric);
    const double Tt6a = absoluteTemperature(m.Tt6a, metric);
    const double Tt13 = absoluteTemperature(m.Tt13, metric);
    const double k_c = exponentOf(inputs.cold);
    const double k_t = exponentOf(inputs.hot);

    CpgComponents c = stationRatios(m, metric);
    c.e_cL = compressionEfficiency(k_c, c.pi_cL, ratio(Tt2_5, Tt2));
    c.e_cH = compressionEfficiency(k_c, c.pi_cH, ratio(Tt3, Tt2_5));
    c.e_f = compressionEfficiency(k_c, c.pi_f, ratio(Tt13, Tt2));
    c.e_t = expansionEfficiency(k_t, ratio(m.Pt6a, m.Pt4), ratio(Tt6a, Tt4));
    return c;
}

CpgMeasured cpgFromStations(const MeasuredStations& m, const CpgInputs& inputs) {
    CpgMeasured measured;
    measured.held = holdCpg({inputs, cpgComponentsFromStations(m, inputs), {}, {}});
    const CpgHeld& held = measured.held;
    const bool metric = inputs.units.metric;
    const double Tt2 = absoluteTemperature(m.Tt2, metric);
    const CpgFlight atTest = cpgFlight(held, 0, Tt2);
    if (atTest.coreGap != CycleGap::None)
        return measured;
    const double cpc = inputs.cold.cp;
    const double turbineWork = inputs.eta_m * (1 + atTest.f) * inputs.hot.cp *
                               (held.engine.components.Tt4 - absoluteTemperature(m.Tt6a, metric));
    const double compressorWork = cpc * (absoluteTemperature(m.Tt3, metric) - Tt2);
    // Tt13 differs from Tt2: the fan has an efficiency.
    const double fanWork = cpc * (absoluteTemperature(m.Tt13, metric) - Tt2);
    measured.alpha_meas = (turbineWork - compressorWork) / fanWork;
    return measured;
}
