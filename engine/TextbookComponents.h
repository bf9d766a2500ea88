#pragma once

#include "engine/TextbookCycle.h"

// The component stage of the textbook cycle: the held component technology of the engine whose
// stations were measured at sea-level static.

// Station values as measured and captioned in both unit systems: total pressures psia, total
// temperatures degrees Fahrenheit. Station 2.5 LP compressor exit, 3 HP compressor exit, 4 burner
// exit, 6a turbine exit (HP and LP turbine together: 4.5 is not measured), 13 fan exit.
struct MeasuredStations {
    double Pt2, Pt2_5, Pt3, Pt4, Pt6a, Pt13;
    double Tt2, Tt2_5, Tt3, Tt4, Tt6a, Tt13;
};

// The station temperatures as absolute temperatures, R or K (absoluteTemperature).
struct StationTemperatures {
    double Tt2, Tt2_5, Tt3, Tt4, Tt6a, Tt13;
};

StationTemperatures absoluteTemperatures(const MeasuredStations& stations, bool metric);

// out/in of two finite values above 0 (two stations' pressures or temperatures); otherwise not a
// number.
double stationRatio(double out, double in);

// The components' pressure ratios pi_cL = Pt2.5/Pt2, pi_cH = Pt3/Pt2.5, pi_f = Pt13/Pt2,
// pi_b = Pt4/Pt3 and Tt4 made absolute (R or K), as every sound cycle holds them; the polytropic
// efficiencies left not a number, for the cycle's own gas to give. A ratio the stations give none
// for (a pressure not above 0) is not a number.
CpgComponents stationRatios(const MeasuredStations& stations, bool metric);

// The components held at every point: pressure ratios pi_cL = Pt2.5/Pt2, pi_cH = Pt3/Pt2.5,
// pi_f = Pt13/Pt2, pi_b = Pt4/Pt3; Tt4 made absolute; the polytropic efficiencies of the
// compressors and the fan, ((gamma_c - 1)/gamma_c) ln pi / ln tau, and of the turbine,
// ln tau / (((gamma_t - 1)/gamma_t) ln pi). A figure the stations give none for (a pressure or an
// absolute temperature not above 0, equal temperatures or pressures across a component) is not
// a number, so that holdCpg names the component.
CpgComponents cpgComponentsFromStations(const MeasuredStations& stations, const CpgInputs& inputs);

// The held engine of the measured stations, and alpha_meas: the bypass ratio at which the
// measured turbine drives the measured compressors and fan at the measured condition (T0 = Tt2,
// M0 = 0), from eta_m (1 + f) cpt (Tt4 - Tt6a) = cpc (Tt3 - Tt2) + alpha_meas cpc (Tt13 - Tt2),
// f from the burner at that condition. alpha_meas is not a number where the engine has no answer
// there (held.gap, or the flight's coreGap at T0 = Tt2).
struct CpgMeasured {
    CpgHeld held;
    double alpha_meas = kNoAnswer;
};

CpgMeasured cpgFromStations(const MeasuredStations& stations, const CpgInputs& inputs);
