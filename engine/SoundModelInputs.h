#pragma once

#include "engine/AnalysisState.h"
#include "engine/InputSource.h"
#include "engine/TextbookComponents.h"

// What the sound models read of a source and take from the record, shared by both.

// The inputs of the classic model's input stage (but the gases' gamma and cp where readsGases is
// false), the mechanical efficiency and Tt13, station temperatures as measured (F); the unit
// system, the model and T0 of the standard atmosphere at the altitude (not a number where it has
// none). Stops at the first text that is not a number.
void readSoundModelInputs(AnalysisState& s, const InputSource& source, CycleModel model,
                          bool readsGases);

// The record's measured stations: psia, F.
MeasuredStations measuredStationsOf(const AnalysisState& s);
