// The study-file reader on arbitrary bytes: each input gives a study or the file's own error,
// never a crash or another exception, and a study it reads is written back as a file that reads
// to the very same study.

#include "Harnesses.h"
#include "study/StudyFile.h"
#include "study/StudyFileError.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool sameStudy(const Study& a, const Study& b) {
    const auto sameNumber = [](const auto& x, const auto& y) {
        return x.first == y.first &&
               std::bit_cast<std::uint64_t>(x.second) == std::bit_cast<std::uint64_t>(y.second);
    };
    return a.engine == b.engine && a.metric == b.metric && a.choices == b.choices &&
           std::equal(a.numbers.begin(), a.numbers.end(), b.numbers.begin(), b.numbers.end(),
                      sameNumber);
}

} // namespace

void fuzzStudyFile(const std::uint8_t* data, std::size_t size) {
    // Through the stream, as standard input and files are read, with its size limit.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Study study;
    try {
        study = readStudy(in, "fuzz.orvan");
    } catch (const StudyFileError&) {
        return;
    }
    // Whatever was accepted is a study the window can save and open again unchanged.
    if (!sameStudy(readStudy(writeStudy(study), "written.orvan"), study))
        std::abort();
}
