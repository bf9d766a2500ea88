/*
 * Fills the record with the inputs a sound cycle works from and hands its measured stations back
 * as one value. The controls to read are picked from the input catalogue at compile time, by their
 * record member and the part they belong to.
 */
#include "engine/SoundModelInputs.h"

#include "engine/InputCatalogue.h"
#include "engine/InputStage.h"
#include "engine/StandardAtmosphere.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr bool isCalculatedNumber(const StudyKey& key) {
    return key.isNumber() && key.member;
}
constexpr auto kCalculatedNumbers = studyKeysWhere<isCalculatedNumber>();

// The calorically perfect gases' inputs, which a cycle of its own gases has no use for.
constexpr std::array<std::string_view, 4> kGasInputs{"egamac", "egamat", "ecpc", "ecpt"};

bool isGasInput(std::string_view name) {
    return std::find(kGasInputs.begin(), kGasInputs.end(), name) != kGasInputs.end();
}

} // namespace

void readSoundModelInputs(AnalysisState& s, const InputSource& source, CycleModel model,
                          bool readsGases) {
    s.model = model;
    const bool metric = source.metric();
    s.metric = metric;
    // Stations are read before constants, so with several unreadable texts a station's is the one
    // that stops the reading.
    for (CalculateRead part : {CalculateRead::Stations, CalculateRead::Constants})
        for (const StudyKey* key : kCalculatedNumbers)
            if (key->read == part && (readsGases || !isGasInput(key->name)))
                s.*key->member = readControlNumber(source, key->name);
    s.ettam = readControlNumber(source, "eettam");
    s.tt13 = readControlNumber(source, "ltt13");
    s.to = standardTemperature(s.h, metric).value_or(kNoAnswer);
}

// The initialiser is positional: six pressures, then six temperatures in the same station order,
// which the members of MeasuredStations must follow.
MeasuredStations measuredStationsOf(const AnalysisState& s) {
    return {s.pt2, s.pt25, s.pt3, s.pt4, s.pt6a, s.pt13,
            s.tt2, s.tt25, s.tt3, s.tt4, s.tt6a, s.tt13};
}
