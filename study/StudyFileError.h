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

    // A name or a text in double quotes, its control characters and the bytes that start no
    // character shown as escapes ("\x00", "\n"; see visibleText), as orvan-study shows every text
    // it quotes: a NUL in a key neither ends the message early nor hides what follows.
    static std::string quoted(std::string_view text);
};
