#pragma once

#include "results/NumberTable.h"

#include <nlohmann/json.hpp>

// A table as orvan-study's JSON holds it: {"columns": [...], "rows": [[...], ...]}, a row's words
// before its figures, a not-a-number or infinite figure as null.
nlohmann::ordered_json numberTableJson(const NumberTable& table);
