#include "cli/StudyCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"", "orvan-study"};
    StudyOptions options;
    describeStudyOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version are successes; every other parse error is a usage error.
        return app.exit(e) == 0 ? 0 : static_cast<int>(ExitCode::Usage);
    }
    return static_cast<int>(runStudy(options, std::cin, std::cout, std::cerr));
}
