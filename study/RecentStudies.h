#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The studies a user opened or saved last, the latest first, as the open command offers them.
inline constexpr std::size_t kRecentStudyLimit = 8;

// The list with `path` first, its earlier place dropped, and no more than the limit long.
std::vector<std::string> withRecentStudy(std::vector<std::string> recent, const std::string& path);

// The list without `path`: a study that has gone away.
std::vector<std::string> withoutStudy(std::vector<std::string> recent, const std::string& path);
