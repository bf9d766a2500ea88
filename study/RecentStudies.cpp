/*
 * Edits a list of recent studies by value, taking a list and returning the changed one, so the
 * caller must store the result.
 */
#include "study/RecentStudies.h"

#include <algorithm>

std::vector<std::string> withRecentStudy(std::vector<std::string> recent, const std::string& path) {
    recent = withoutStudy(std::move(recent), path);
    recent.insert(recent.begin(), path);
    if (recent.size() > kRecentStudyLimit)
        recent.resize(kRecentStudyLimit);
    return recent;
}

std::vector<std::string> withoutStudy(std::vector<std::string> recent, const std::string& path) {
    std::erase(recent, path);
    return recent;
}
