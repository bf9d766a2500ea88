#pragma once

#include "engine/AnalysisState.h"

#include <array>
#include <string_view>

class QLabel;
class QTableWidget;

// The controls of the "Result" page that Show Result writes: the three sweep tables (thrust,
// exit Mach numbers, fuel) and the sixteen labels of the component figures, the speed of sound,
// the flight speed and the design point, in the order of kDesignPointFigures (io/): pcl, tawcl,
// pch, tawch, pb, tawb, pt, tawt, pf, tawf, ao, vor, tawlmr, tawrr, po9r, po19r.
struct ResultPage {
    QTableWidget* thrustTable;
    QTableWidget* exitMachTable;
    QTableWidget* fuelTable;
    std::array<QLabel*, 16> figureLabels;
};

// Writes the sweep arrays into the rows the tables have, with headers in the given unit system,
// and the sixteen figures into their labels; numbers in fixed point with the given decimal
// separator.
void showResults(const ResultPage& page, const AnalysisState& state, bool metric,
                 std::string_view decimalSeparator);

// Sizes every table for a sweep of `points` points: one header row and one row per point, as a
// string grid counts them.
void sizeResultTables(const ResultPage& page, int points);
