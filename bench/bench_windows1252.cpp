// The conversion of a typed line from UTF-8 to the evaluator's Windows-1252
// bytes: a whole line of 1 MiB with characters of the high block (each looked
// up in the code page), and the same line cut to the characters that the
// evaluator reads, as kxcalc converts it.

#include "base/windows1252.h"
#include "calc/evaluator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// "x² – 2€ " in UTF-8, repeated to 1 MiB.
std::string long_line() {
    const std::string piece = "x\xC2\xB2 \xE2\x80\x93 2\xE2\x82\xAC ";
    std::string line;
    while (line.size() < 1024 * 1024)
        line += piece;
    return line;
}

void convert_whole_line(benchmark::State& state) {
    const std::string line = long_line();
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::windows1252_from_utf8(line));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}

void convert_what_the_evaluator_reads(benchmark::State& state) {
    const std::string line = long_line();
    const std::size_t characters = kx::term_length(kx::Dialect::exponential);
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::windows1252_from_utf8(line, characters));
}

} // namespace

BENCHMARK(convert_whole_line);
BENCHMARK(convert_what_the_evaluator_reads);
BENCHMARK_MAIN();
