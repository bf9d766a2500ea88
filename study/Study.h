#pragma once

#include "engine/CycleModel.h"
#include "engine/EngineStations.h"
#include "engine/InputCatalogue.h"
#include "engine/InputSource.h"

#include <map>
#include <string>
#include <string_view>

// Every input of the window, as a study file holds it, by the names of the window's controls:
// the keys of the input catalogue (engine/InputCatalogue.h).

// The key of the engine's name, which a study holds besides the window's inputs.
inline constexpr std::string_view kEngineKey = "engine";
// The key of the uncertainties a study sets (study/Uncertainties.h), an object by input key.
inline constexpr std::string_view kUncertaintyKey = "uncertainty";

struct Study {
    std::string engine{kMeasuredEngineName}; // the name of the engine whose stations it holds
    std::map<std::string, double, std::less<>> numbers;      // every Number key
    std::map<std::string, std::string, std::less<>> choices; // every Choice key
    bool metric = false;
    // The uncertainties the study sets, by input key (study/Uncertainties.h): the half-width of a
    // 95 % interval, finite and at least 0. An input not here has its default.
    std::map<std::string, double, std::less<>> uncertainties;
};

// Gives the study the key's default, as a study file or the window's texts that lack the key have
// it: a number the default of the study's unit system, a choice its default text, the unit system
// British.
void setDefault(Study& study, const StudyKey& key);

// Whether the study holds the key's default (setDefault).
bool holdsDefault(const Study& study, const StudyKey& key);

// The texts of the window's edits, labels and boxes by control name: every Number and Choice
// key. The "Metric" box is a separate bool.
using StudyTexts = std::map<std::string, std::string, std::less<>>;

// The texts the window shows for a study: each number in the shortest general form that reads
// back to the very same double (at most 17 significant digits, -0 as "-0") with the given decimal
// separator, the very texts Calculate then reads.
StudyTexts studyTexts(const Study& study, std::string_view separator);

// The cycle model the study is calculated with.
CycleModel studyModel(const Study& study);

// A study as Calculate's input source: its texts with '.', its unit system and its model. Fed with
// these, Calculate stores the very doubles it stores for the window showing the same study.
TableInputSource studyInputSource(const Study& study);

// A study from the window's texts, read with its decimal separator: all or nothing; a key without
// a text has its default (setDefault). Throws StudyFileError naming `fileName` and the key for a
// text that is no number, an unknown mode or quantity, a value that a check of the window would
// replace, and station data that the Engine data checks refuse (checkStudyInputs).
Study studyFromTexts(const StudyTexts& texts, bool metric, std::string_view separator,
                     std::string_view fileName);

// The same without the rule of the study's inputs: every text read, every choice one of its list,
// nothing else checked. For texts Calculate has already run on.
Study readStudyTexts(const StudyTexts& texts, bool metric, std::string_view separator,
                     std::string_view fileName);
