#pragma once

// orvan-study run as a user runs it, and what its output is held against: the tables of the
// library for a study calculated in the test.

#include "results/NumberTable.h"

#include "engine/Calculate.h"
#include "support/CsvRecords.h"
#include "support/RunProgram.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

inline ProgramRun runStudy(const std::vector<std::string>& args,
                           const std::string& input = "/dev/null",
                           const OutputTarget& output = {}) {
    return runProgram(ORVAN_STUDY_PROGRAM, args, input, output);
}

// Every field of both texts read back: the same records, the same texts, numbers the same bit
// for bit.
inline void expectSameFigures(const std::string& expected, const std::string& actual) {
    const std::vector<CsvRecord> want = readCsv(expected);
    const std::vector<CsvRecord> got = readCsv(actual);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t r = 0; r < want.size(); ++r) {
        ASSERT_EQ(got[r].size(), want[r].size()) << "record " << r;
        for (std::size_t f = 0; f < want[r].size(); ++f) {
            if (const auto number = tryCsvDouble(want[r][f]))
                EXPECT_TRUE(sameDouble(*number, csvDouble(got[r][f])))
                    << "record " << r << ", field " << f;
            else
                EXPECT_EQ(got[r][f], want[r][f]);
        }
    }
}

struct Calculated {
    std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
    StudyMode mode = StudyMode::Unknown;
};

inline Calculated calculated(const TableInputSource& source) {
    Calculated result;
    calculate(*result.state, source);
    result.mode = studyModeFromText(source.text("cmbCond"));
    return result;
}

// A study file of the test's own, removed when the test ends.
class WrittenStudy {
public:
    explicit WrittenStudy(const std::string& text)
        : path_(run_program_detail::temporaryFile("orvan-study")) {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~WrittenStudy() { std::remove(path_.c_str()); }
    WrittenStudy(const WrittenStudy&) = delete;
    WrittenStudy& operator=(const WrittenStudy&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// JSON cannot hold a not-a-number: null stands for it.
inline double jsonDouble(const nlohmann::json& value) {
    return value.is_null() ? std::numeric_limits<double>::quiet_NaN() : value.get<double>();
}

// A JSON table ({"columns", "rows"}) holds the table's captions, and row by row its words and
// its figures bit for bit.
inline void expectSameRows(const NumberTable& table, const nlohmann::json& json) {
    ASSERT_EQ(json.at("columns").get<std::vector<std::string>>(), columnCaptions(table));
    const nlohmann::json& rows = json.at("rows");
    ASSERT_EQ(rows.size(), table.rowCount);
    std::size_t index = 0;
    forEachRow(table, [&](std::span<const std::string_view> words, std::span<const double> cells) {
        const nlohmann::json& row = rows[index];
        ASSERT_EQ(row.size(), words.size() + cells.size()) << "row " << index;
        for (std::size_t w = 0; w < words.size(); ++w)
            EXPECT_EQ(row[w].get<std::string>(), words[w]) << "row " << index;
        for (std::size_t c = 0; c < cells.size(); ++c)
            EXPECT_TRUE(sameDouble(cells[c], jsonDouble(row[words.size() + c])))
                << "row " << index << ", column " << c;
        ++index;
    });
}
