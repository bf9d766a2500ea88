#include "cli/Failures.h"

#include "engine/VisibleText.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

ExitCode reportFailure(std::ostream& err, ExitCode code, std::string_view message) {
    err << "orvan-study: " << visibleText(message) << '\n';
    return code;
}

ExitCode finishOutput(std::ostream& out, std::ostream& err, ExitCode status) {
    if (out.flush())
        return status;
    // The stream keeps no reason of its own; the write that failed left it in errno.
    return reportFailure(err, ExitCode::WriteFailed,
                         std::string("cannot write to standard output: ") + std::strerror(errno) +
                             ".");
}
