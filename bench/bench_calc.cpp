// The evaluator on one 60-character term: parse plus one evaluation, and
// evaluation alone across the 420 sample values of a curve, in radians and
// long double. Where muParser is installed, muparser_reference.cpp adds the
// same measurements of muParser (in double) to this program.

#include "bench/calc_term.h"
#include "calc/evaluator.h"

namespace {

using namespace bench_calc;

void kx_parse_and_evaluate(benchmark::State& state) {
    for (auto _ : state) {
        kx::ParseResult parsed = kx::parse_expression(term, kx::Dialect::exponential);
        benchmark::DoNotOptimize(kx::evaluate_tree(parsed.tree, 1.5L, radians));
        kx::release_tree(parsed.tree);
    }
    per_evaluation(state, 1);
}

void kx_evaluate_samples(benchmark::State& state) {
    kx::ParseResult parsed = kx::parse_expression(term, kx::Dialect::exponential);
    const auto xs = sample_xs<long double>();
    for (auto _ : state)
        for (long double x : xs)
            benchmark::DoNotOptimize(kx::evaluate_tree(parsed.tree, x, radians));
    per_evaluation(state, sample_count);
}

} // namespace

BENCHMARK(kx_parse_and_evaluate);
BENCHMARK(kx_evaluate_samples);
BENCHMARK_MAIN();
