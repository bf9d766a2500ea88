#pragma once

#include "engine/RealGasEngines.h"
#include "engine/RealGasFigures.h"
#include "engine/TextbookEngines.h"
#include "engine/TextbookFigures.h"

#include <array>
#include <cstddef>
#include <string>
#include <variant>

// The two sound cycle models as the tests that hold for both of them drive them: an engine from
// the measured stations, its points and their figures under the same names, and what each
// model's physics gives the shared identities: the two sides of the power balance (cp dT against
// dh) and the stations given back at the measured condition (from the steps' ratios against the
// real gas's own station temperatures).

// The turbine's work and the compressors' and fan's at a point, per unit core air: Btu/lbm or
// kJ/kg (textbook), J/kg (real gas).
struct PowerBalance {
    double turbineWork, compressorsWork;
};

// A station figure the cycle gives back at the measured condition, beside the measured one.
struct StationBack {
    const char* name;
    double model, measured;
};

using StationsBack = std::array<StationBack, 5>;

// The textbook cycle, constant cp.
struct TextbookModel {
    static constexpr const char* kKey = "cpg";
    using Inputs = CpgInputs;
    using Engine = CpgEngine;
    using Held = CpgHeld;
    using Point = CpgPoint;
    using Measured = CpgMeasured;

    static Inputs windowInputs(bool metric) { return ::windowInputs(metric); }
    static Engine engineOf(const MeasuredStations& m, const Inputs& in) {
        return {in, cpgComponentsFromStations(m, in), {}, {}};
    }
    static Measured fromStations(const MeasuredStations& m, const Inputs& in) {
        return cpgFromStations(m, in);
    }
    static Held hold(const Engine& engine) { return holdCpg(engine); }
    static Point point(const Held& held, double M0, double T0, double alpha) {
        return cpgPoint(held, M0, T0, alpha);
    }
    static double figure(const Point& p, CpgFigure figure) { return cpgFigure(p, figure); }
    static CycleGap figureGap(const Point& p, CpgFigure figure) { return cpgFigureGap(p, figure); }

    // The core jet's exit velocity and the flight speed in one unit: a0.
    static double coreJetSpeed(const Point& p) { return p.V9_a0; }
    static double flightSpeed(const Point& p) { return p.flight.M0; }

    // eta_m (1 + f) cpt (Tt4 - Tt5) = cpc (Tt3 - Tt2) + alpha cpc (Tt13 - Tt2), the station
    // temperatures from the ratios of the steps.
    static PowerBalance powerBalance(const Held& held, const Point& point) {
        const CpgInputs& in = held.engine.inputs;
        const CpgFlight& x = point.flight;
        const double Tt2 = x.T0 * x.tau_r;
        const double Tt4 = held.engine.components.Tt4;
        const double compressorsWork = in.cold.cp * (Tt2 * held.tau_c - Tt2) +
                                       point.alpha * in.cold.cp * (Tt2 * held.tau_f - Tt2);
        const double turbineWork = in.eta_m * (1 + x.f) * in.hot.cp * (Tt4 - Tt4 * point.tau_t);
        return {turbineWork, compressorsWork};
    }

    // The stations from the ratios of the steps at the measured condition, R or K.
    static StationsBack stationsBack(const Held& h, const Point& p, const MeasuredStations& m,
                                     bool metric) {
        const double Tt2Model = absoluteTemperature(m.Tt2, metric) * p.flight.tau_r;
        return {{
            {"Tt2.5", Tt2Model * h.tau_cL, absoluteTemperature(m.Tt2_5, metric)},
            {"Tt3", Tt2Model * h.tau_c, absoluteTemperature(m.Tt3, metric)},
            {"Tt13", Tt2Model * h.tau_f, absoluteTemperature(m.Tt13, metric)},
            {"Tt6a", h.engine.components.Tt4 * p.tau_t, absoluteTemperature(m.Tt6a, metric)},
            {"pi_t", p.pi_t, m.Pt6a / m.Pt4},
        }};
    }
};

// The real-gas cycle, variable cp, with its own gases.
struct RealGasModel {
    static constexpr const char* kKey = "tpg";
    using Inputs = TpgInputs;
    using Engine = TpgEngine;
    using Held = TpgHeld;
    using Point = TpgPoint;
    using Measured = TpgMeasured;

    static Inputs windowInputs(bool metric) { return windowTpgInputs(metric); }
    static Engine engineOf(const MeasuredStations& m, const Inputs& in) {
        return {in, tpgComponentsFromStations(m, in), {}, {}};
    }
    static Measured fromStations(const MeasuredStations& m, const Inputs& in) {
        return tpgFromStations(m, in);
    }
    static Held hold(const Engine& engine) { return holdTpg(engine); }
    static Point point(const Held& held, double M0, double T0, double alpha) {
        return tpgPoint(held, M0, T0, alpha);
    }
    static double figure(const Point& p, CpgFigure figure) { return tpgFigure(p, figure); }
    static CycleGap figureGap(const Point& p, CpgFigure figure) { return tpgFigureGap(p, figure); }

    // The core jet's exit velocity and the flight speed in one unit: m/s.
    static double coreJetSpeed(const Point& p) { return p.V9; }
    static double flightSpeed(const Point& p) { return p.flight.V0; }

    // eta_m (1 + f) [h(Tt4) - h(Tt5)] = [h(Tt3) - h(Tt2)] + alpha [h(Tt13) - h(Tt2)], the
    // enthalpies of the point's station temperatures.
    static PowerBalance powerBalance(const Held& held, const Point& point) {
        const TpgFlight& x = point.flight;
        const GasMixture& air = tpgGases().air();
        const GasMixture products = tpgGases().products(x.f);
        const double h2 = air.h(x.Tt2).value;
        const double compressorsWork =
            air.h(x.Tt3).value - h2 + point.alpha * (air.h(x.Tt13).value - h2);
        const double turbineWork = held.engine.inputs.eta_m * (1 + x.f) *
                                   (products.h(held.Tt4).value - products.h(point.Tt5).value);
        return {turbineWork, compressorsWork};
    }

    // The point's own station temperatures at the measured condition, K in both unit systems.
    static StationsBack stationsBack(const Held&, const Point& p, const MeasuredStations& m, bool) {
        const auto kelvin = [](double fahrenheit) { return absoluteTemperature(fahrenheit, true); };
        return {{
            {"Tt2.5", p.flight.Tt2_5, kelvin(m.Tt2_5)},
            {"Tt3", p.flight.Tt3, kelvin(m.Tt3)},
            {"Tt13", p.flight.Tt13, kelvin(m.Tt13)},
            {"Tt6a", p.Tt5, kelvin(m.Tt6a)},
            {"pi_t", p.pi_t, m.Pt6a / m.Pt4},
        }};
    }
};

// Either model, for tables whose rows run on both.
using SoundModel = std::variant<TextbookModel, RealGasModel>;

inline const SoundModel kSoundModels[] = {TextbookModel{}, RealGasModel{}};

inline std::string keyOf(const SoundModel& model) {
    return std::visit([](auto m) { return std::string(m.kKey); }, model);
}

// The held engine of the window's measured stations.
template <class Model> typename Model::Held windowHeld(bool metric) {
    return Model::fromStations(windowStations(), Model::windowInputs(metric)).held;
}

// A point's figures in kCpgFigures' order, in the study's unit system, and why each is none;
// engineGap the point's. The same for either model.
struct FigureRow {
    std::array<double, kCpgFigures.size()> values{};
    std::array<CycleGap, kCpgFigures.size()> gaps{};
    CycleGap engineGap = CycleGap::None;

    static constexpr std::size_t indexOf(CpgFigure figure) {
        return static_cast<std::size_t>(figure);
    }
    double operator[](CpgFigure figure) const { return values[indexOf(figure)]; }
    CycleGap gap(CpgFigure figure) const { return gaps[indexOf(figure)]; }
};

// FigureRow indexes a figure by its value: kCpgFigures lists every figure, in that order.
static_assert([] {
    for (std::size_t i = 0; i < kCpgFigures.size(); ++i)
        if (FigureRow::indexOf(kCpgFigures[i]) != i)
            return false;
    return true;
}());

template <class Model> FigureRow figureRowOf(const typename Model::Point& point) {
    FigureRow row;
    for (CpgFigure figure : kCpgFigures) {
        row.values[FigureRow::indexOf(figure)] = Model::figure(point, figure);
        row.gaps[FigureRow::indexOf(figure)] = Model::figureGap(point, figure);
    }
    row.engineGap = point.engineGap;
    return row;
}
