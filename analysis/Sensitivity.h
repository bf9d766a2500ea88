#pragma once

#include "results/StudyFigures.h"
#include "study/Study.h"
#include "study/StudyChecks.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The effect of a small change of each input on the figures of a study's design point: the
// derivatives of the figures by central differences, as elasticities.

// The number inputs that enter the figures, in the order of a study file: those the input
// catalogue has varied (StudyKey::varied). They are the constants that Calculate reads (not
// eettam, which is shown only), the station values it reads (not Pt7, Tt7 and Tt13, which are
// shown only), the flight Mach number, the altitude and the bypass ratio; the range rows set the
// study's axes alone.
inline constexpr auto kSensitivityInputs = studyKeyNamesWhere<&StudyKey::varied>();

// The figures of a study, in the order of kSensitivityFigures: the very doubles Calculate stores
// for the design point, and the very doubles it stores for a grid point at emo and ealpha. The
// range rows are not read. Throws EngineError as Calculate does.
SensitivityFigures figuresAtDesignPoint(const Study& study);

// What a row's figures measure.
enum class SensitivityMeasure {
    // Per cent of the figure per one per cent of the input: dF/dx · x/F.
    Elasticity,
    // Per cent of the figure per one unit of the input (kft, km, F, psia, ...): dF/dx · 100/F,
    // for an input whose value is 0, where no per cent of it exists.
    PerUnit,
};

// Where a row's differences take the figures: on both sides of the input, or on one side where
// the input lies within two steps of a bound of what the study's checks accept (a Mach number of
// 0, an altitude of 0), or the model faults on the other; on neither when both are refused
// (every figure of the row not a number).
enum class SensitivitySides { Both, AboveOnly, BelowOnly, Neither };

struct SensitivityInput {
    std::string_view key;
    std::string caption; // as the window names the input ("Pn"); captionedKey gives "Pn (epn)"
    double value;        // as the study holds it
    double step;         // h of the differences, in the input's unit
    SensitivityMeasure measure;
    SensitivitySides sides;
};

// The effect of one input on one figure, in the row's measure.
//
// Where the figure is 0 no relative change exists: every value is not a number.
//
// A nozzle whose exit pressure ratio changes between choked (P0/P9 or P0/P19 below 1) and
// unchoked (1) within one step of the input puts a kink into the figures that depend on it: the
// slopes below and above the input differ, and their mean would be the slope of neither side.
// There `kink` is set, `value` is not a number, and `below` and `above` hold the one-sided
// differences (second order, from the input and the points one and two steps away). Elsewhere
// `below` and `above` equal `value`.
struct SensitivityCell {
    double value;
    double below;
    double above;
    bool kink;
};

// Every input of kSensitivityInputs by every figure of kSensitivityFigures.
struct SensitivityTable {
    SensitivityFigures figures{}; // at the study's design point
    std::vector<SensitivityInput> inputs;
    std::vector<SensitivityCell> cells; // row by row: input-major

    const SensitivityCell& at(std::size_t input, std::size_t figure) const {
        return cells[input * kSensitivityFigures.size() + figure];
    }
};

// The sensitivity of the design point's figures of `study` to each input. The study is
// calculated first as Calculate calculates it, and what Calculate refuses throws its EngineError;
// each input is then changed by ± its step alone, every changed study passing the rule of the
// study's inputs (checkStudyInputs with `check`) and evaluated as figuresAtDesignPoint evaluates
// it. The study itself is not checked here: the caller checks it as its other outputs do. The
// same study gives the same doubles wherever it is asked.
SensitivityTable studySensitivity(const Study& study, StudyCheck check);
