/*
 * Sets a study against a reference in three shapes: rows stacked under a study column, reference
 * columns beside the study's own, or design-point figures with their difference. The builders do
 * not check that units or modes agree; comparisonRefusal gives that answer, and a caller needs it
 * before trusting the figures. Stacked and sweep rows are read later from the records, while the
 * design comparison evaluates its figures at once.
 */
#include "results/Comparison.h"

#include "results/CarpetLines.h"
#include "results/CombinedTables.h"
#include "results/CurveTable.h"
#include "results/ResultExport.h"
#include "results/StudyFigures.h"
#include "study/StudyFileError.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// The figures of a sweep row after its bypass ratio and Mach number.
constexpr std::size_t kSweepCoordinates = 2;

const char* unitSystem(bool metric) {
    return metric ? "metric" : "British";
}

std::string quoted(std::string_view name) {
    return StudyFileError::quoted(name);
}

} // namespace

std::string comparisonRefusal(const ComparedStudy& current, const ComparedStudy& reference) {
    // Units are tested before modes, so studies that differ in both get the message about units
    // alone.
    if (current.metric != reference.metric)
        return "The studies are in different unit systems: " + quoted(current.name) + " is " +
               unitSystem(current.metric) + ", " + quoted(reference.name) + " is " +
               unitSystem(reference.metric) + ".";
    if (current.mode != reference.mode)
        return "The studies are in different study modes: " + quoted(current.name) +
               " is in mode " + std::string(current.mode) + ", " + quoted(reference.name) +
               " in mode " + std::string(reference.mode) + ".";
    return {};
}

NumberTable curveComparisonTable(const AnalysisState& current, StudyMode mode,
                                 std::string_view quantity, const ReferenceStudy& reference) {
    // Each part is read with its own study's mode and axes, so the two may differ in number of
    // rows. The captions come from the current study, being the first part.
    return stackedTable(
        std::string(kStudyCaption),
        {{std::string(kCurrentStudy), curveTable(current, mode, quantity)},
         {reference.name(), curveTable(reference.state(), reference.mode(), quantity)}});
}

NumberTable carpetComparisonTable(const AnalysisState& current, const ReferenceStudy& reference) {
    return stackedTable(std::string(kStudyCaption),
                        {{std::string(kCurrentStudy), carpetTable(current, StudyMode::Both)},
                         {reference.name(), carpetTable(reference.state(), reference.mode())}});
}

NumberTable sweepComparisonTable(const AnalysisState& current, StudyMode mode,
                                 const ReferenceStudy& reference) {
    // This record belongs to the comparison and not to the caller. The row function made from it
    // below refers to it without owning it, which is why the closure captures atPoints as well.
    std::shared_ptr<const AnalysisState> atPoints = reference.atPointsOf(current, mode);
    NumberTable table = sweepTable(current, mode);
    const NumberTable theirs = sweepTable(*atPoints, mode);
    // Taken before the reference captions are added, this is both the width of the study's own row
    // and the place where the reference figures begin. With 2 coordinates and 5 figures it is 7,
    // the finished header has 12 captions, and the reference fills cells 7 to 11.
    const std::size_t own = table.header.size();
    for (std::size_t c = kSweepCoordinates; c < theirs.header.size(); ++c)
        table.header.push_back(reference.name() + ": " + theirs.header[c]);
    table.row = [ownRow = std::move(table.row), theirRow = theirs.row, atPoints,
                 own](std::size_t index, std::span<double> cells) {
        ownRow(index, cells.first(own));
        std::vector<double> referenceCells(own);
        theirRow(index, referenceCells);
        // The reference row is produced whole, coordinates included, because its row function
        // writes all its columns. The coordinates are then left out, since they would repeat the
        // operating point already in the first two cells.
        std::copy(referenceCells.begin() + kSweepCoordinates, referenceCells.end(),
                  cells.begin() + own);
    };
    return table;
}

DesignPointValues designPointDifference(const DesignPointValues& current,
                                        const DesignPointValues& reference) {
    DesignPointValues difference{};
    for (std::size_t i = 0; i < difference.size(); ++i)
        difference[i] = current[i] - reference[i];
    return difference;
}

double percentOfReference(double difference, double reference) {
    // Dividing by 0 could give an infinity, which would read as a figure; not a number marks that
    // there is no percentage. The sign follows the reference: -40 against -50 is a difference of
    // 10 and gives -20 %.
    if (reference == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return difference / reference * 100;
}

SensitivityFigures calculatedFigures(const AnalysisState& results) {
    // The evaluation writes its grid point into a scratch cell: a copy's, not the record's.
    auto scratch = std::make_unique<AnalysisState>(results);
    return evaluateFigures(*scratch).figures;
}

NumberTable designComparisonTable(const AnalysisState& current, const ReferenceStudy& reference) {
    const bool metric = current.metric;
    // Both studies are evaluated once here and the figures captured by value, so writing the rows
    // does not evaluate again or read either record.
    const SensitivityFigures own = calculatedFigures(current);
    const SensitivityFigures theirs = calculatedFigures(reference.state());
    NumberTable table;
    table.labelHeader = {"Symbol", "Unit"};
    table.header = {std::string(kCurrentStudy), reference.name(), std::string(kDifference),
                    std::string(kDifference) + " (%)"};
    table.rowCount = kSensitivityFigures.size();
    table.labels = [metric](std::size_t index, std::span<std::string_view> words) {
        words[0] = kSensitivityFigures[index];
        // One index serves both lists, so kSolverFigures and kSensitivityFigures must stay in the
        // same order, or symbols would get the wrong units. The unit is the current study's.
        words[1] = figureUnit(*kSolverFigures[index]).in(metric);
    };
    table.row = [own, theirs](std::size_t index, std::span<double> cells) {
        // A figure of 52 against 50 fills the row with 52, 50, 2 and 4.
        const double difference = own[index] - theirs[index];
        cells[0] = own[index];
        cells[1] = theirs[index];
        cells[2] = difference;
        cells[3] = percentOfReference(difference, theirs[index]);
    };
    return table;
}
