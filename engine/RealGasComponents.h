#pragma once

#include "engine/RealGasCycle.h"
#include "engine/RealGasCycleSteps.h"
#include "engine/TextbookComponents.h"

#include <cmath>

// The component stage of the real-gas cycle: the held component technology of the engine whose
// stations were measured at sea-level static (MeasuredStations, engine/TextbookComponents.h),
// for any gases of the cycle's shape; the station temperatures in K whatever the unit system.

namespace tpg_components {

// R ln pi / [phi(T_out) - phi(T_in)] of a compression, or not a number where pi is none, a
// temperature lies outside the gas's range or the two are equal.
template <PerfectGas Gas>
double compressionEfficiency(const Gas& gas, double pi, double in, double out) {
    if (!(isPositiveNumber(pi) && tpg_steps::inRange(gas, in) && tpg_steps::inRange(gas, out)) ||
        in == out)
        return kNoAnswer;
    return gas.R() * std::log(pi) / (gas.phi(out).value - gas.phi(in).value);
}

} // namespace tpg_components

// The components held at every point: the pressure ratios and Tt4 as the textbook cycle's
// (stationRatios); the polytropic efficiencies by the entropy function: of the compressors and
// the fan (air) from R ln pi = e [phi(T_out) - phi(T_in)], of the turbine (the products of the
// measured burner, their f from its balance at the measured Tt3 and Tt4) from
// phi(Tt6a) - phi(Tt4) = e_t R ln(Pt6a/Pt4). An efficiency the stations give none for is not a
// number, so that holdTpg names the component; the turbine's is none where the measured burner
// has no fuel/air ratio.
template <CycleGases Gases>
TpgComponents tpgComponentsFromStations(const Gases& gases, const MeasuredStations& m,
                                        const TpgInputs& inputs) {
    using tpg_components::compressionEfficiency;
    TpgComponents c = stationRatios(m, inputs.units.metric);
    const StationTemperatures T = absoluteTemperatures(m, true);
    const auto& air = gases.air();
    c.e_cL = compressionEfficiency(air, c.pi_cL, T.Tt2, T.Tt2_5);
    c.e_cH = compressionEfficiency(air, c.pi_cH, T.Tt2_5, T.Tt3);
    c.e_f = compressionEfficiency(air, c.pi_f, T.Tt2, T.Tt13);
    const double h_PR = cycle_units::joulesPerKgOf(inputs.h_PR, inputs.units.metric);
    if (!(isEfficiency(inputs.eta_b) && isPositiveNumber(h_PR) && tpg_steps::inRange(air, T.Tt3) &&
          tpg_steps::inRange(air, T.Tt4)))
        return c;
    const GasResult f = gases.burnerFuelAirRatio(T.Tt3, T.Tt4, inputs.eta_b, h_PR);
    if (!f.ok())
        return c;
    // The expansion's form: 1/e of a compression from Tt6a back to Tt4.
    const double inverse =
        compressionEfficiency(gases.products(f.value), stationRatio(m.Pt4, m.Pt6a), T.Tt6a, T.Tt4);
    if (std::isgreater(std::fabs(inverse), 0.0))
        c.e_t = 1 / inverse;
    return c;
}

// The held engine of the measured stations, and alpha_meas: the bypass ratio at which the
// measured turbine drives the measured compressors and fan at the measured condition (T0 = Tt2,
// M0 = 0), from eta_m (1 + f) [h(Tt4) - h(Tt6a)] = [h(Tt3) - h(Tt2)] + alpha_meas [h(Tt13) -
// h(Tt2)], f and the products' h from the burner at that condition. alpha_meas is not a number
// where the engine has no answer there (held.gap, or the flight's coreGap at T0 = Tt2).
template <CycleGases Gases> struct TpgMeasuredOf {
    TpgHeldOf<Gases> held;
    double alpha_meas = kNoAnswer;
};

template <CycleGases Gases>
TpgMeasuredOf<Gases> tpgFromStations(const Gases& gases, const MeasuredStations& m,
                                     const TpgInputs& inputs) {
    TpgMeasuredOf<Gases> measured{
        holdTpg(gases, {inputs, tpgComponentsFromStations(gases, m, inputs), {}, {}})};
    const TpgHeldOf<Gases>& held = measured.held;
    const TpgFlightOf<Gases> atTest =
        tpgFlight(held, 0, absoluteTemperature(m.Tt2, inputs.units.metric));
    if (atTest.figures.coreGap != CycleGap::None)
        return measured;
    const auto& air = gases.air();
    const auto& products = *atTest.products;
    // Every station temperature lies in the gases' ranges: the efficiencies came from them.
    const StationTemperatures T = absoluteTemperatures(m, true);
    const double turbineWork = inputs.eta_m * (1 + atTest.figures.f) *
                               (products.h(T.Tt4).value - products.h(T.Tt6a).value);
    const double compressorWork = air.h(T.Tt3).value - air.h(T.Tt2).value;
    // Tt13 differs from Tt2: the fan has an efficiency.
    const double fanWork = air.h(T.Tt13).value - air.h(T.Tt2).value;
    measured.alpha_meas = (turbineWork - compressorWork) / fanWork;
    return measured;
}

// The same with the cycle's own gases (engine/RealGasCycle.h).
using TpgMeasured = TpgMeasuredOf<CombustionGas>;

TpgComponents tpgComponentsFromStations(const MeasuredStations& stations, const TpgInputs& inputs);
TpgMeasured tpgFromStations(const MeasuredStations& stations, const TpgInputs& inputs);
