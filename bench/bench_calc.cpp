// The evaluator against muParser on one 60-character term: parse plus one
// evaluation, and evaluation alone across the 420 sample values of a curve.
// Both in radians; muParser computes in double, the evaluator in long double.

#include "calc/evaluator.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <string>

namespace {

const std::string term = "sqrt(x^2+1)*sin(x/3)+ln(abs(x)+2)-exp(-x/4)*cos(2*x)+x^3/7.5";
constexpr int sample_count = 420;
constexpr bool radians = true;

template <class Real> std::array<Real, sample_count> sample_xs() {
    std::array<Real, sample_count> xs{};
    for (int i = 0; i < sample_count; ++i)
        xs[static_cast<std::size_t>(i)] = static_cast<Real>(-8.2L + 16.4L * i / (sample_count - 1));
    return xs;
}

void per_evaluation(benchmark::State& state, int evaluations) {
    state.counters["per_evaluation"] = benchmark::Counter(
        evaluations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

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

BENCHMARK(kx_parse_and_evaluate);
BENCHMARK(muparser_parse_and_evaluate);
BENCHMARK(kx_evaluate_samples);
BENCHMARK(muparser_evaluate_samples);
BENCHMARK_MAIN();
