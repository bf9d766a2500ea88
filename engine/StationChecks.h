#pragma once

#include "engine/AnalysisState.h"
#include "engine/CycleModel.h"
#include "engine/EngineStations.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Whether the model can calculate an engine: its station data checked before Calculate, so that
// the user is told in plain words which station to change rather than shown the floating-point
// fault it would end in.

// What the station data enter the model with besides themselves: the model that checks them, the
// unit system that decides how temperatures are made absolute, the ratios of specific heats that
// enter the efficiencies. By default those of a fresh window in British units. The inputs they
// come from are the input catalogue's station constants (StudyKey::stationConstant).
struct ComponentConstants {
    bool metric = false;
    double gamac = studyKey("egamac").britishDefault;
    double gamat = studyKey("egamat").britishDefault;
    double pn = studyKey("epn").britishDefault;
    CycleModel model = CycleModel::Classic;
};

// Refused, with the reason naming the station(s) by their captions ("Pt2.5 must differ from Pt2:
// ..."), or accepted, with warnings for figures that calculate but are physically odd.
struct StationVerdict {
    std::string refusal; // empty: accepted
    std::vector<std::string> warnings;
    // The key of the station the refusal is about ("lpt25"); empty where it is about a figure
    // that several stations give together.
    std::string_view station;

    bool accepted() const { return refusal.empty(); }
};

using StationValues = std::array<double, kStations.size()>;

// The checks of the constants' model. The classic model's: every pressure above 0, every
// temperature above absolute zero as the model makes it absolute, and every component figure the
// model derives from them a finite number. Odd but calculable: a polytropic efficiency of a
// compressor or of the turbine not above 0 or above 1.
StationVerdict checkStations(const StationValues& values, const ComponentConstants& constants);

// The same, with `scratch` for the figures of the component stage in place of a record of its
// own: for a caller checking station data by the thousand. Only the stage's members change.
StationVerdict checkStations(const StationValues& values, const ComponentConstants& constants,
                             AnalysisState& scratch);

// The same from the texts of the station labels by key ("lpt25"), read with the decimal
// separator; a missing or unreadable text is refused first.
StationVerdict checkStationTexts(const std::map<std::string, std::string, std::less<>>& texts,
                                 std::string_view separator, const ComponentConstants& constants);
