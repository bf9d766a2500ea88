// orvan-study as a script runs it, timed from process start to exit (wall time), its output
// written to a file: a 100 x 100 "Both" study with the CSV of the whole grid, and the default
// study's design point at each of 1,000 values of one input.

#include "support/RunProgram.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void runToAFile(benchmark::State& state, const std::vector<std::string>& args) {
    const std::string output = run_program_detail::temporaryFile("orvan-bench-output");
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

void BM_StudyCliFullGridCsv(benchmark::State& state) {
    runToAFile(state, {ORVAN_EXAMPLES_DIR "/both-100x100.orvan", "--output", "grid"});
}

void BM_StudyCliSweepThousandValues(benchmark::State& state) {
    runToAFile(state, {ORVAN_EXAMPLES_DIR "/defaults.orvan", "--sweep", "emo=0.001:1:0.001"});
}

} // namespace

BENCHMARK(BM_StudyCliFullGridCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StudyCliSweepThousandValues)->Unit(benchmark::kMillisecond)->UseRealTime();
