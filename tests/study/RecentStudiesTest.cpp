// The recent studies: the latest first, a study named again moves to the front instead of
// standing twice, the list keeps the eight latest, and a study that has gone away leaves it.

#include "study/RecentStudies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

Paths opened(std::initializer_list<const char*> paths) {
    Paths recent;
    for (const char* path : paths)
        recent = withRecentStudy(recent, path);
    return recent;
}

TEST(RecentStudies, LatestFirstAndNamedOnce) {
    EXPECT_EQ(opened({"a", "b", "c"}), (Paths{"c", "b", "a"}));
    EXPECT_EQ(opened({"a", "b", "c", "a"}), (Paths{"a", "c", "b"}));
    EXPECT_EQ(opened({"a", "a"}), (Paths{"a"}));
}

TEST(RecentStudies, KeepsTheEightLatest) {
    const Paths recent = opened({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    EXPECT_EQ(recent, (Paths{"10", "9", "8", "7", "6", "5", "4", "3"}));
    // The oldest named again comes back in front; the one then oldest gives way.
    EXPECT_EQ(withRecentStudy(recent, "3"), (Paths{"3", "10", "9", "8", "7", "6", "5", "4"}));
    EXPECT_EQ(withRecentStudy(recent, "1"), (Paths{"1", "10", "9", "8", "7", "6", "5", "4"}));
}

TEST(RecentStudies, VanishedStudyLeavesTheRestInOrder) {
    const Paths recent = opened({"a", "b", "c"});
    EXPECT_EQ(withoutStudy(recent, "b"), (Paths{"c", "a"}));
    EXPECT_EQ(withoutStudy(recent, "x"), recent);
}

} // namespace
