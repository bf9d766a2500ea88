// The Monte Carlo's results as orvan-study writes them: the share of the samples without a value
// beside a band, only where some share is not 0, the rest as without it.

#include "analysis/UncertaintyOutput.h"

#include "support/CsvRecords.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// Two design figures and one quantity of the grid at two points, every share 0.
UncertaintyResults twoFigures() {
    UncertaintyResults results;
    results.seed = 1, results.samples = 8, results.succeeded = 8;
    results.figures = {{"πf", {"", ""}, 1.01, {1.0, 1.01, 1.02}, {1.0, 1.01, 1.02}, 0},
                       {"F/mo", {"lbf/lbm.s", "N/kg.s"}, 30, {29, 30}, {29, 29.5, 30}, 0}};
    results.gridPoints = {{1.1, 0.5}, {1.1, 0.6}};
    results.gridRows = 1, results.gridColumns = 2;
    results.grid = {{"F/mo",
                     {"F/mo (lbf/lbm.s)", "F/mo (N/kg.s)"},
                     {30, 31},
                     {{29, 30, 31}, {30, 31, 32}},
                     {0, 0}}};
    return results;
}

// The records of the last part of the CSV that starts with a record whose first field is
// `first`: the grid's "Alpha", after the sweep's, here without points.
std::vector<CsvRecord> csvPart(const std::string& csv, const std::string& first) {
    std::vector<CsvRecord> part;
    bool in = false;
    for (const CsvRecord& record : readCsv(csv)) {
        if (record[0] == first) {
            part.clear();
            in = true;
        } else if (record.size() == 1 && record[0].empty()) {
            in = false;
        }
        if (in)
            part.push_back(record);
    }
    return part;
}

std::string written(const UncertaintyResults& results, ResultFormat format) {
    std::ostringstream out;
    writeUncertaintyResults(results, ResultSelection::All, format, out);
    return out.str();
}

TEST(UncertaintyOutput, WritesNoShareWhereEverySampleGivesAValue) {
    const std::string csv = written(twoFigures(), ResultFormat::Csv);
    EXPECT_EQ(csvPart(csv, "Symbol").front(),
              (CsvRecord{"Symbol", "Unit", "Value", "P2.5", "P50", "P97.5"}));
    EXPECT_EQ(csvPart(csv, "Alpha").front(),
              (CsvRecord{"Alpha", "Mo", "F/mo (lbf/lbm.s) P2.5", "F/mo (lbf/lbm.s) P50",
                         "F/mo (lbf/lbm.s) P97.5"}));
    const auto json = nlohmann::json::parse(written(twoFigures(), ResultFormat::Json));
    EXPECT_FALSE(json.at("design")[0].contains("without value"));
}

TEST(UncertaintyOutput, WritesTheShareWithoutAValueBesideTheBand) {
    UncertaintyResults results = twoFigures();
    results.figures[1].withoutValue = 0.25;
    results.grid[0].withoutValue[1] = 0.125;
    const std::string csv = written(results, ResultFormat::Csv);
    const std::vector<CsvRecord> design = csvPart(csv, "Symbol");
    ASSERT_EQ(design.size(), 3u);
    EXPECT_EQ(design[0].back(), "Without value");
    EXPECT_EQ(design[1].back(), "0");
    EXPECT_EQ(design[2], (CsvRecord{"F/mo", "lbf/lbm.s", "30", "29", "29.5", "30", "0.25"}));
    const std::vector<CsvRecord> grid = csvPart(csv, "Alpha");
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0].back(), "F/mo (lbf/lbm.s) without value");
    EXPECT_EQ(grid[1], (CsvRecord{"1.1", "0.5", "29", "30", "31", "0"}));
    EXPECT_EQ(grid[2], (CsvRecord{"1.1", "0.6", "30", "31", "32", "0.125"}));

    const auto json = nlohmann::json::parse(written(results, ResultFormat::Json));
    EXPECT_FALSE(json.at("design")[0].contains("without value"));
    EXPECT_EQ(json.at("design")[1].at("without value"), 0.25);
    EXPECT_EQ(json.at("grid").at("columns").back(), "F/mo (lbf/lbm.s) without value");
    EXPECT_EQ(json.at("grid").at("rows")[1].back(), 0.125);
}

} // namespace
