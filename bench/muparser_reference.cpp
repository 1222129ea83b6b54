// muParser as the reference for the calculator's benchmarks: the same term
// and sample values as bench_calc.cpp, in double.

#include "bench/calc_term.h"

#include <muParser.h>

namespace {

using namespace bench_calc;

void muparser_parse_and_evaluate(benchmark::State& state) {
    double x = 1.5;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    for (auto _ : state) {
        parser.SetExpr(term); // drops the byte code, so Eval parses again
        benchmark::DoNotOptimize(parser.Eval());
    }
    per_evaluation(state, 1);
}

void muparser_evaluate_samples(benchmark::State& state) {
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(term);
    parser.Eval();
    const auto xs = sample_xs<double>();
    for (auto _ : state) {
        for (double sample : xs) {
            x = sample;
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    per_evaluation(state, sample_count);
}

} // namespace

BENCHMARK(muparser_parse_and_evaluate);
BENCHMARK(muparser_evaluate_samples);
