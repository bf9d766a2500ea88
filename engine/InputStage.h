#pragma once

#include "engine/AnalysisState.h"
#include "engine/InputSource.h"

#include <string_view>

// Reads the number of one control of the source; throws the parser's EngineError, naming the
// control.
double readControlNumber(const InputSource& source, std::string_view control);

// Ambient static temperature T0 from a fitted polynomial of degree ten in the altitude:
// h in kft giving T0 in R (British), or h in km giving T0 in K (metric). Applied unchanged at
// every altitude; it follows the standard atmosphere up to about 180 kft / 55 km.
double ambientTemperature(double h, bool metric);

// A station temperature, captioned in degrees Fahrenheit, made absolute as this model does it:
// T + 458.69 (British, R; not 459.67) and 1.8 T + 273.15 (metric, used as K).
double absoluteStationTemperature(double fahrenheit, bool metric);

// The station temperature in degrees Fahrenheit that the rule above makes 0: -458.69 (British)
// or -151.75 (metric).
double absoluteZeroFahrenheit(bool metric);

// First stage of Calculate, of the source's model, which the record takes. The classic model's:
// station data and altitude, unit constants, absolute station temperatures, T0, then the
// constants and the flight condition: the inputs of the input catalogue (engine/InputCatalogue.h)
// read at CalculateRead::Stations and ::Constants. Stops at the first text that is not a number
// or the first floating-point fault; what was stored before stays.
void runInputStage(AnalysisState& s, const InputSource& source);

// The figures of the record's model that depend on the gas alone; runs after the component
// figures. The classic model's: gas constants rc, rt and the ambient speed of sound a0.
void runGasStage(AnalysisState& s);
