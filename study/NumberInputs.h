#pragma once

#include "engine/UnitText.h"
#include "study/Study.h"

#include <string>
#include <string_view>
#include <vector>

// What each number input of a study is: its meaning, its unit in both unit systems, and the
// value a freshly opened window holds in each.
struct NumberInput {
    std::string_view key;
    std::string_view caption; // as the window names it ("Pn", "Pt2.5"); empty for the range rows
    std::string meaning;
    UnitText unit; // empty for a ratio, an efficiency or a Mach number
    double britishDefault;
    double metricDefault; // what the unit switch writes; the British default where it writes none
};

// Every number input, in the order of kStudyNumberNames.
std::vector<NumberInput> numberInputs();

// An input as the user finds it in the window: its caption with its key ("Pn (epn)"); the key
// alone for an input without a caption and for any other key ("cmbCond").
std::string captionedKey(std::string_view key);

// The study a freshly opened window holds in either unit system: the measured engine, a study
// over the Mach number, every number at its default, every quantity box at "F/mo" and the classic
// cycle model.
Study defaultStudy(bool metric);
