#pragma once

#include "engine/CycleModel.h"

#include <map>
#include <string>
#include <string_view>

// Where Calculate reads its inputs: the texts of controls by name ("lpt2", "eto", "eloop1min",
// "cmbCond", ...), the unit system, the user's decimal separator and the cycle model. The main
// window is one source; tests and benchmarks use a plain table.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual std::string text(std::string_view control) const = 0;
    virtual bool metric() const = 0;
    virtual std::string decimalSeparator() const = 0;
    // A source that offers no choice of model calculates with the classic one.
    virtual CycleModel model() const { return CycleModel::Classic; }
};

// A source backed by a table of texts; a missing control reads as an empty text.
class TableInputSource : public InputSource {
public:
    std::map<std::string, std::string, std::less<>> texts;
    bool isMetric = false;
    std::string separator = ".";
    CycleModel cycleModel = CycleModel::Classic;

    std::string text(std::string_view control) const override {
        auto found = texts.find(control);
        return found == texts.end() ? std::string() : found->second;
    }
    bool metric() const override { return isMetric; }
    std::string decimalSeparator() const override { return separator; }
    CycleModel model() const override { return cycleModel; }
};
