#pragma once

#include "io/Study.h"

#include <string_view>

// The checks a study passes: the window's own exit checks, so that a study file never holds a
// value that the window would replace when the user leaves its edit. Each throws
// StudyFileError naming `fileName` and the key.

// A Choice key's text must be one of the key's texts.
void checkChoice(const StudyKey& key, std::string_view text, std::string_view fileName);
// The same failure for a value shown as given (a quoted text, or a value of another kind).
[[noreturn]] void rejectChoice(const StudyKey& key, std::string_view shownValue,
                               std::string_view fileName);

// The single values (emo, ealpha, the efficiencies and pressure ratios), the altitude in the
// study's unit system, and both range rows as the study mode assigns them: start, an end small
// enough to be stepped to, and a step that keeps the row within 100 points.
void checkStudyNumbers(const Study& study, std::string_view fileName);
