#pragma once

#include "support/CaseNames.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

// The study files of examples/, which the tests open as a user would.
inline constexpr const char* kExampleStudies[] = {"defaults.orvan", "metric.orvan",
                                                  "both-100x100.orvan", "civil-high-bypass.orvan",
                                                  "military-low-bypass.orvan"};

inline std::string examplePath(const std::string& name) {
    return std::string(ORVAN_EXAMPLES_DIR) + "/" + name;
}

inline std::string exampleText(const std::string& name) {
    std::ifstream in(examplePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of the defaults example with one key set to `value`.
inline std::string defaultsWith(const std::string& key, const nlohmann::ordered_json& value) {
    nlohmann::ordered_json study = nlohmann::ordered_json::parse(exampleText("defaults.orvan"));
    study[key] = value;
    return study.dump(4);
}

// Name generator for tables of example names: "defaults.orvan" gives "defaults_dot_orvan".
struct ByExampleName {
    std::string operator()(const testing::TestParamInfo<const char*>& info) const {
        return nameOfText(info.param);
    }
};
