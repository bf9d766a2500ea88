// orvan-study as a script runs it: a 100 x 100 "Both" study, the CSV of the whole grid written
// to a file, timed from process start to exit (wall time).

#include "support/RunProgram.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_StudyCliFullGridCsv(benchmark::State& state) {
    const std::string output = run_program_detail::temporaryFile("orvan-bench-grid");
    const std::vector<std::string> args{ORVAN_EXAMPLES_DIR "/both-100x100.orvan", "--output",
                                        "grid"};
    for (auto _ : state) {
        const ProgramRun run =
            runProgram(ORVAN_STUDY_PROGRAM, args, "/dev/null", {OutputTarget::Kind::File, output});
        if (run.exitStatus != 0) {
            state.SkipWithError(run.err.c_str());
            break;
        }
    }
    std::remove(output.c_str());
}

} // namespace

BENCHMARK(BM_StudyCliFullGridCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
