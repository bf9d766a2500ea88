#include "cli/Failures.h"
#include "cli/StudyCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"", "orvan-study"};
    StudyOptions options;
    describeStudyOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version are successes once written; every other parse error is a usage error.
        if (app.exit(e) != 0)
            return static_cast<int>(ExitCode::Usage);
        return static_cast<int>(finishOutput(std::cout, std::cerr, ExitCode::Success));
    }
    return static_cast<int>(runStudyCommand(options, std::cin, std::cout, std::cerr));
}
