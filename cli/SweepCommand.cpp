/*
 * Calculates one study at each value of a swept input and writes the outcome as a single result.
 * runInputSweep makes two passes over the values: the first puts each into the study and checks
 * it, the second calculates each and collects its design point and, where asked for, its sweep
 * rows. Writing starts only after both passes have succeeded, so a refused value leaves the output
 * untouched. One calculation state is reused for the values, which is why the rows are copied into
 * HeldRows before the next one.
 */
#include "cli/SweepCommand.h"

#include "cli/Failures.h"
#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "results/ResultExport.h"
#include "study/Study.h"
#include "study/StudyChecks.h"
#include "study/StudyFileError.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The sweep rows of every value, held: the record they are read from is calculated anew for the
// next value. Each row is led by the value.
class HeldRows {
public:
    // Appends, so the rows of successive values form blocks in the order of the calls.
    void add(double value, const NumberTable& table) {
        forEachRow(table, [&](std::span<const std::string_view>, std::span<const double> cells) {
            // Makes a row of one cell holding the value, not a row of two cells. The table's cells
            // follow it: value 0.8 with cells 1 and 2 gives 0.8, 1, 2.
            rows->emplace_back(1, value);
            rows->back().insert(rows->back().end(), cells.begin(), cells.end());
        });
    }

    // The key heads the first column, matching the value that leads each row. The row count is
    // taken now, so rows added later would not show in a table already made.
    NumberTable table(std::string_view key, const std::vector<std::string>& header) const {
        NumberTable held;
        held.header = {std::string(key)};
        held.header.insert(held.header.end(), header.begin(), header.end());
        held.rowCount = rows->size();
        // Captures the shared pointer by value, so the table can still read its rows after this
        // object is gone. The caller's span must have room for a full row.
        held.row = [rows = rows](std::size_t index, std::span<double> cells) {
            std::copy((*rows)[index].begin(), (*rows)[index].end(), cells.begin());
        };
        return held;
    }

private:
    std::shared_ptr<std::vector<std::vector<double>>> rows =
        std::make_shared<std::vector<std::vector<double>>>();
};

} // namespace

ExitCode runInputSweep(const InputSweep& sweep, SweptStudy swept, ResultSelection selection,
                       ResultFormat format, std::ostream& out, std::ostream& err) {
    Study& study = swept.study;
    const std::vector<double> values = sweepValues(sweep);
    const auto named = [&](double value) {
        return sweep.key + "=" + formatRoundTrip(value, ".") + ": ";
    };
    // The station data are checked again only where the swept value enters their checks.
    const bool checksStations = entersStationChecks(sweep.key);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double value = values[i];
        study.numbers[sweep.key] = value;
        try {
            // The first value gets the full check whatever the key, as runStudy leaves the study
            // unchecked after --set. Later values can skip the station data if the key does not
            // affect them.
            if (checksStations || i == 0)
                checkStudyInputs(study, swept.name, swept.check);
            else
                checkStudyValues(study, swept.name, swept.check);
        } catch (const StudyFileError& e) {
            return reportFailure(err, ExitCode::BadStudyFile, named(value) + e.what());
        }
    }

    const StudyMode mode = studyModeFromText(study.choices.at(std::string(kModeKey)));
    const bool keepsSweeps = selection == ResultSelection::Sweep;
    auto state = std::make_unique<AnalysisState>();
    std::vector<SweptDesignPoint> designs;
    HeldRows rows;
    // The study's texts are formed once; each value changes only its own.
    TableInputSource source = studyInputSource(study);
    for (double value : values) {
        // Written with the source's own separator and in round-trip form, so that Calculate reads
        // back exactly the double that was checked.
        source.texts[sweep.key] = formatRoundTrip(value, source.separator);
        try {
            calculate(*state, source);
        } catch (const EngineError& e) {
            return reportFailure(err, exitCodeOf(e), named(value) + e.what());
        }
        designs.push_back({value, designPointValues(*state)});
        if (keepsSweeps)
            rows.add(value, sweepTable(*state, mode));
    }
    // The header comes from the state of the last value. If the sweeps were not asked for, the
    // table has this header and no rows.
    writeSweptResults(
        {sweep.key, study.metric, designs, rows.table(sweep.key, sweepTable(*state, mode).header)},
        selection, format, out);
    return finishOutput(out, err, ExitCode::Success);
}
