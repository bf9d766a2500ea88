#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The cycle models a study can be calculated with: the equations that turn the inputs into the
// component figures and each operating point into its figures. A study chooses one by its key;
// the engine dispatches on it once per calculation (engine/CycleModels.h).
//
// A model is added by its enumerator, its entry in kCycleModels, its policy (a struct of the
// static functions ClassicModel has) and its case in withCycleModel; the study key, the tests
// run for every model and the dispatch of every entry point then take it.
enum class CycleModel {
    Classic, // the program's original equations, exactly (engine/ClassicModel.h)
    Cpg,     // the textbook cycle, a calorically perfect gas (engine/CpgModel.h)
    Tpg,     // the same cycle, a thermally perfect gas (engine/TpgModel.h)
};

struct CycleModelEntry {
    CycleModel model;
    std::string_view key;     // as a study file names it
    std::string_view caption; // as the window shows it
};

// Every model, the default first.
inline constexpr std::array kCycleModels{
    CycleModelEntry{CycleModel::Classic, "classic", "Classic"},
    CycleModelEntry{CycleModel::Cpg, "cpg", "Textbook, constant cp"},
    CycleModelEntry{CycleModel::Tpg, "tpg", "Real gas, variable cp"},
};

inline constexpr auto kCycleModelKeys = [] {
    std::array<std::string_view, kCycleModels.size()> keys{};
    for (std::size_t i = 0; i < kCycleModels.size(); ++i)
        keys[i] = kCycleModels[i].key;
    return keys;
}();

// The model of that key (exactly, case included); none for any other text.
constexpr std::optional<CycleModel> findCycleModel(std::string_view key) {
    for (const CycleModelEntry& entry : kCycleModels)
        if (entry.key == key)
            return entry.model;
    return std::nullopt;
}
