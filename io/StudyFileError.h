#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A study that cannot be read or written, with one message naming the file and, where there is
// one, the key: "study.orvan": "emo" must be a number from 0 to 1, not 1.5.
class StudyFileError : public std::runtime_error {
public:
    // About the file as a whole.
    StudyFileError(std::string_view fileName, std::string_view problem)
        : std::runtime_error(quoted(fileName) + ": " + std::string(problem)) {}

    // About one key: the problem follows the key's name.
    StudyFileError(std::string_view fileName, std::string_view key, std::string_view problem)
        : StudyFileError(fileName, quoted(key) + " " + std::string(problem)) {}

    static std::string quoted(std::string_view text) {
        std::string result(1, '"');
        return result.append(text).append(1, '"');
    }
};
