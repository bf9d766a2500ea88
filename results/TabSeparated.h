#pragma once

#include "results/NumberTable.h"

#include <string>

// A table as the clipboard carries it to a spreadsheet: the header line and one line per row,
// fields separated by tabs, numbers written as in CSV (the shortest text that reads back to the
// same double, with '.').
std::string numberTableTabText(const NumberTable& table);
