#pragma once

#include "engine/EngineStations.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Station values as a spreadsheet copies and pastes them: one row a line, fields separated by
// tabs.

// The unit a station's caption gives its value in, whatever the unit system.
std::string_view stationUnit(const Station& station);

// The station table as "Station\tValue\t±\tUnit" rows under that header line, each value and
// uncertainty text as the user reads it, so that a paste takes them back.
std::string stationCopyText(const std::array<std::string, kStations.size()>& valueTexts,
                            const std::array<std::string, kStations.size()>& uncertaintyTexts);

// What a pasted row gives for its station's uncertainty.
struct PastedUncertainty {
    bool given = false;          // the row has an uncertainty field
    std::optional<double> value; // none for an empty field: the default
};

// What a paste gives: a value for some of the stations (by their place in kStations), and for
// those of rows with a third field their uncertainty, or, when the text cannot be taken as a
// whole, what was wrong with it.
struct StationPaste {
    std::array<std::optional<double>, kStations.size()> values;
    std::array<PastedUncertainty, kStations.size()> uncertainties;
    std::string problem; // empty: the values are to be taken

    bool taken() const { return problem.empty(); }
};

// Whether pasted text is meant for more than one cell (fields separated by a tab, or several
// lines), so that it is the table's to take, not a cell editor's; a spreadsheet's line end after
// a single cell does not count.
bool fillsSeveralCells(std::string_view text);

// Reads pasted text in either of two forms. Rows of a station, named by its caption or key in any
// case, its value and optionally its uncertainty (empty for the default; a unit, psia or °F, in
// its place is the third field of a copy without uncertainties and leaves it as it is), in any
// order and for any of the stations; further fields are ignored, and a first line that names no
// station and holds no number is a header. Or one column of a value for every station, in the
// order of kStations. Numbers are written with '.' or with `decimalSeparator`.
StationPaste readStationPaste(std::string_view text, std::string_view decimalSeparator);
