// The rules every list derived from the figure catalogue relies on: a catalogue that breaks one is
// refused with its fault (and the program's own, checked when it compiles, breaks none).

#include "engine/FigureCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Catalogue = std::vector<Figure>;

// Finds an entry by key and returns a reference into the caller's vector, so a case can overwrite
// a field in place. The reference holds only while the vector is not resized.
Figure& figure(Catalogue& figures, std::string_view key) {
    const auto found = std::find_if(figures.begin(), figures.end(),
                                    [key](const Figure& f) { return f.key == key; });
    // A key the catalogue lacks throws, since dereferencing end() would be undefined; the test
    // then fails with the key's name.
    if (found == figures.end())
        throw std::invalid_argument("no figure " + std::string(key));
    return *found;
}

// One way to break a rule: the change to make and the exact fault text it must bring.
struct BrokenCatalogue {
    const char* name;
    std::function<void(Catalogue&)> breakIt;
    // A view, not a copy: the text must outlive the case, as the string literals below do.
    std::string_view fault;
};

class CatalogueFault : public testing::TestWithParam<BrokenCatalogue> {};

TEST_P(CatalogueFault, IsFound) {
    // Each case edits its own copy of the program's catalogue, so the one change made next
    // accounts for the fault and no case affects another.
    Catalogue figures(kFigures.begin(), kFigures.end());
    GetParam().breakIt(figures);
    EXPECT_EQ(catalogueFault(figures), GetParam().fault);
}

// Each change assigns one field of one figure. Cases may share a fault text where a rule can be
// broken in several ways; conversely, box place 8 gives different faults for τr, a design-point
// figure, and M9, a grid quantity without read-out decimals.
const BrokenCatalogue kBroken[] = {
    {"EmptyKey", [](Catalogue& c) { figure(c, "M9").key = ""; }, "a figure without key"},
    {"DesignPointKeyTwice", [](Catalogue& c) { figure(c, "τcl").key = "πcl"; }, "a key twice"},
    {"GridKeyTwice", [](Catalogue& c) { figure(c, "Etta_o").key = "Etta_p"; }, "a key twice"},
    {"LabelTwice", [](Catalogue& c) { figure(c, "V0").label = "laor"; }, "a label twice"},
    {"HeldNowhere", [](Catalogue& c) { figure(c, "et").designPoint = nullptr; },
     "a figure the record does not hold"},
    {"LabelOfAGridQuantity", [](Catalogue& c) { figure(c, "F/mo").label = "lfmor"; },
     "a label of no design-point figure"},
    {"SweepOfADesignPointFigure",
     [](Catalogue& c) { figure(c, "πcl").sweep = &AnalysisState::sweepfmo; },
     "a column, box place or chart unit of no grid quantity"},
    {"BoxPlaceOfADesignPointFigure", [](Catalogue& c) { figure(c, "τr").boxOrder = 8; },
     "a column, box place or chart unit of no grid quantity"},
    {"GridQuantityWithoutMetricCaption", [](Catalogue& c) { figure(c, "M19").caption.metric = ""; },
     "a grid quantity without caption"},
    {"TableColumnWithoutSweep", [](Catalogue& c) { figure(c, "Etta_t").table = ResultTab::Fuel; },
     "a table column without sweep array"},
    {"BoxQuantityWithoutReadout", [](Catalogue& c) { figure(c, "M9").boxOrder = 8; },
     "a box quantity without read-out decimals"},
    {"BoxPlaceTwice", [](Catalogue& c) { figure(c, "S").boxOrder = 0; },
     "box places not 0, 1, ... each once"},
    {"BoxPlaceLeftOut", [](Catalogue& c) { figure(c, "Etta_o").boxOrder = 9; },
     "box places not 0, 1, ... each once"},
};

// GoogleTest puts the case's name into the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, CatalogueFault, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenCatalogue>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
