#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"

#include <array>
#include <string_view>

class QLabel;
class QTableWidget;
class QWidget;

// The controls of the "Result" page that Show Result writes: the three sweep tables (thrust,
// exit Mach numbers, fuel) and the sixteen labels of the component figures, the speed of sound,
// the flight speed and the design point, in the order of kDesignPointFigures (io/): pcl, tawcl,
// pch, tawch, pb, tawb, pt, tawt, pf, tawf, ao, vor, tawlmr, tawrr, po9r, po19r. The mark says
// when they are of an earlier study than the inputs on screen.
struct ResultPage {
    QTableWidget* thrustTable;
    QTableWidget* exitMachTable;
    QTableWidget* fuelTable;
    std::array<QLabel*, 16> figureLabels;
    QLabel* earlierStudyMark;
};

// The name of the line shown over a table whose study has no sweep.
inline constexpr char kNoSweepNoteName[] = "noSweepNote";
// The name of the mark beside the tables' tabs.
inline constexpr char kEarlierStudyMarkName[] = "earlierStudyMark";

// Writes the sweep arrays into the rows the tables have, with headers in the given unit system,
// and the sixteen figures into their labels; numbers in fixed point with the given decimal
// separator. `mode` is the study mode of the results: the first column shows the Mach number of
// each row over Mach numbers and its bypass ratio over bypass ratios; a study over both
// variables has no sweep, so the bodies stay empty under a note that says where its grid is.
void showResults(const ResultPage& page, const AnalysisState& state, StudyMode mode, bool metric,
                 std::string_view decimalSeparator);

// Shows the mark on a page that shows results: they are of a study calculated before the inputs
// changed (typed, applied by a command, a study opened). The next showResults takes it away.
void markResultsOfEarlierStudy(const ResultPage& page);

// The mark, hidden until a page shows results and its inputs change; the caller places it.
QLabel* makeEarlierStudyMark(QWidget* page);

// Sizes every table for a sweep of `points` points: one header row and one row per point, as a
// string grid counts them.
void sizeResultTables(const ResultPage& page, int points);
