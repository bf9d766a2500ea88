// orvan-study's command line on arbitrary words: parsed by the program's own option
// declarations and run with string streams. Every parse error is CLI11's, every run ends with an
// exit status of its list, and a failure is one line on the error stream with nothing written
// to the output.
//
// The harness never reaches the file system beyond a private temporary folder: every study
// path but "-" is replaced by one fixture file written there, so that no fuzz input can read
// devices or folders. Standard input holds the same study. --output-file is parsed but left to
// main: runStudy writes the results to the stream alone.

#include "FuzzInput.h"
#include "Harnesses.h"
#include "cli/StudyCommand.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The study a freshly opened window holds.
constexpr const char* kFixtureStudy = R"({
    "version": 1, "metric": false, "cmbCond": "Mo",
    "egamac": 1.4, "egamat": 1.33, "ecpc": 0.24, "ecpt": 0.276, "ehpr": 18400,
    "eettam": 0.99, "eettab": 0.99, "epd": 0.99, "epn": 0.99, "epfn": 0.99,
    "lpt2": 14.7, "lpt25": 60, "lpt3": 233, "lpt4": 220, "lpt6a": 29, "lpt7": 29, "lpt13": 28,
    "ltt2": 59, "ltt25": 355, "ltt3": 800, "ltt4": 1720, "ltt6a": 890, "ltt7": 890, "ltt13": 190,
    "emo": 0.8, "eto": 30, "ealpha": 1.1,
    "eloop1min": 0.7, "eloop1max": 2.1, "eloop1step": 0.2,
    "eloop2min": 0, "eloop2max": 1, "eloop2step": 0.05,
    "chart1y": "F/mo", "chart2y": "F/mo", "chart3z": "F/mo"
})";

constexpr std::string_view kStandardInput = "-";

// The fixture file in a folder of this process's own, written at the first run and removed
// with the folder when the process ends.
class Fixture {
public:
    Fixture() {
        std::string name = std::filesystem::temp_directory_path() / "orvan-fuzz-XXXXXX";
        if (!mkdtemp(name.data()))
            std::abort();
        folder = name;
        std::ofstream(path(), std::ios::binary) << kFixtureStudy;
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    std::string path() const { return folder / "fixture.orvan"; }

private:
    std::filesystem::path folder;
};

const std::string& fixturePath() {
    static const Fixture fixture;
    static const std::string path = fixture.path();
    return path;
}

void confine(std::string& path) {
    if (!path.empty() && path != kStandardInput)
        path = fixturePath();
}

bool isOneFailureLine(const std::string& text) {
    return text.starts_with("orvan-study: ") && text.ends_with('\n') &&
           text.find('\n') == text.size() - 1;
}

} // namespace

void fuzzStudyCommand(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words = splitTexts(data, size);
    std::vector<const char*> argv{"orvan-study"};
    for (const std::string& word : words)
        argv.push_back(word.c_str());

    CLI::App app{"", "orvan-study"};
    StudyOptions options;
    describeStudyOptions(app, options);
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError&) {
        return; // help, version and every usage error end here, as in main
    }
    confine(options.studyPath);
    confine(options.comparePath);

    std::istringstream in(kFixtureStudy);
    std::ostringstream out;
    std::ostringstream err;
    const ExitCode status = runStudy(options, in, out, err);
    if (status == ExitCode::Success ? !err.str().empty() || out.str().empty()
                                    : !isOneFailureLine(err.str()) || !out.str().empty())
        std::abort();
}
