#pragma once

// What a save killed on its way leaves in its folder. The target holds the old contents or the
// new ones whole. Nothing else is left but where the kill fell between the two calls that name the
// complete temporary file and rename it over the target (Linux has no call that links a file over
// another): that file, too, holds the new contents whole. A save that writes a named temporary
// file leaves it half written wherever the kill falls while it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Kills that may leave a file beside the target, of 50: the moment between naming and renaming is
// some per cent of a save (1.1 % of 1000 kills of saves of 2 MB on ext4), a named temporary file
// most of it (45 %).
inline constexpr int kMostKillsLeavingAFile = 10;

inline std::string killedSaveContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Checks the folder after kill number `kill`, removes what was left beside the target and returns
// how many files that was.
inline int checkKilledSave(const std::filesystem::path& folder, const std::string& target,
                           const std::vector<std::string>& wholeContents, int kill) {
    const auto whole = [&](const std::filesystem::path& path) {
        const std::string contents = killedSaveContents(path);
        return std::ranges::find(wholeContents, contents) != wholeContents.end();
    };
    int left = 0;
    bool targetSeen = false;
    for (const std::filesystem::directory_entry& item :
         std::filesystem::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        if (name == target) {
            targetSeen = true;
            EXPECT_TRUE(whole(item.path())) << "kill " << kill << ": the target is not whole";
            continue;
        }
        ++left;
        EXPECT_TRUE(whole(item.path())) << "kill " << kill << ": " << name << " is not whole";
        std::filesystem::remove(item.path());
    }
    EXPECT_TRUE(targetSeen) << "kill " << kill << ": no " << target;
    return left;
}
