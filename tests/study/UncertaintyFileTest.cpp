// The uncertainties of a study in its file: old files read with the defaults and are written
// back byte for byte; set uncertainties come back as set, and only they are written.

#include "study/StudyFile.h"
#include "study/Uncertainties.h"

#include "study/StudyFileError.h"

#include "support/Examples.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(UncertaintyFile, FileWithoutThemHasTheDefaults) {
    const Study study = readStudy(exampleText("defaults.orvan"), "defaults.orvan");
    EXPECT_TRUE(study.uncertainties.empty());
    // Pt3 of the defaults is 233 psia: 0.5 % of it. Tt4 ±2 F, a constant exact.
    EXPECT_DOUBLE_EQ(uncertaintyOf(study, "lpt3"), 1.165);
    EXPECT_EQ(uncertaintyOf(study, "ltt4"), 2);
    EXPECT_EQ(uncertaintyOf(study, "egamac"), 0);
    EXPECT_EQ(writeStudy(study), exampleText("defaults.orvan"));
}

TEST(UncertaintyFile, SetOnesComeBackAndOnlyTheyAreWritten) {
    Study study = readStudy(exampleText("defaults.orvan"), "defaults.orvan");
    study.uncertainties = {{"ltt4", 5}, {"lpt25", 0.3}, {"ehpr", 0}, {"lpt2", 0.1 + 0.2}};
    const std::string text = writeStudy(study);
    // After every other key, in the order of kUncertainInputs, whole numbers as integers.
    const std::string tail = "    \"chart3z\": \"F/mo\",\n"
                             "    \"uncertainty\": {\n"
                             "        \"lpt2\": 0.30000000000000004,\n"
                             "        \"lpt25\": 0.3,\n"
                             "        \"ltt4\": 5,\n"
                             "        \"ehpr\": 0\n"
                             "    }\n"
                             "}\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    const Study back = readStudy(text, "set.orvan");
    EXPECT_EQ(back.uncertainties, study.uncertainties);
    EXPECT_EQ(uncertaintyOf(back, "lpt25"), 0.3);
    // The one set to 0 is exact, not the default; the others keep their defaults.
    EXPECT_EQ(uncertaintyOf(back, "ehpr"), 0);
    EXPECT_EQ(uncertaintyOf(back, "ltt2"), 2);
}

TEST(UncertaintyFile, DefaultFollowsTheReading) {
    Study study = readStudy(exampleText("defaults.orvan"), "defaults.orvan");
    study.numbers["lpt25"] = -80; // a magnitude: the check refuses the value, not its default
    EXPECT_DOUBLE_EQ(uncertaintyOf(study, "lpt25"), 0.4);
}

TEST(UncertaintyFile, WritingRefusesWhatReadingRefuses) {
    Study study = readStudy(exampleText("defaults.orvan"), "defaults.orvan");
    study.uncertainties["lpt4"] = std::numeric_limits<double>::infinity();
    try {
        writeStudy(study, "out.orvan");
        FAIL() << "written";
    } catch (const StudyFileError& e) {
        EXPECT_STREQ(e.what(),
                     "\"out.orvan\": \"uncertainty.lpt4\" must be a finite number at or above 0, "
                     "not INF.");
    }
}

} // namespace
