#pragma once

// Tables run once for every cycle model registered (kCycleModels): each row is a (model, row)
// pair, named "classic_DefaultMach" after the model's key and the row's name.

#include "engine/CycleModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

template <class Row> using ModelRow = std::tuple<CycleModelEntry, Row>;

inline void PrintTo(const CycleModelEntry& entry, std::ostream* os) {
    *os << entry.key;
}

// Rows that hold for every model: each with each model.
inline auto everyModel() {
    return testing::ValuesIn(kCycleModels);
}

// Rows of their own for each model, from rowsOf(model).
template <class Row, class RowsOf> std::vector<ModelRow<Row>> rowsOfEveryModel(RowsOf rowsOf) {
    std::vector<ModelRow<Row>> rows;
    for (const CycleModelEntry& entry : kCycleModels)
        for (const Row& row : rowsOf(entry.model))
            rows.emplace_back(entry, row);
    return rows;
}

struct ByModelAndCaseName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<ModelRow<Row>>& info) const {
        return std::string(std::get<0>(info.param).key) + "_" + std::get<1>(info.param).name;
    }
};
