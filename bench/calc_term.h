#pragma once
// The term and the sample values that the calculator's benchmarks share, so
// that the evaluator and the muParser reference measure the same work.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace bench_calc {

inline const std::string term = "sqrt(x^2+1)*sin(x/3)+ln(abs(x)+2)-exp(-x/4)*cos(2*x)+x^3/7.5";
constexpr int sample_count = 420;
constexpr bool radians = true;

template <class Real> std::array<Real, sample_count> sample_xs() {
    std::array<Real, sample_count> xs{};
    for (int i = 0; i < sample_count; ++i)
        xs[static_cast<std::size_t>(i)] = static_cast<Real>(-8.2L + 16.4L * i / (sample_count - 1));
    return xs;
}

inline void per_evaluation(benchmark::State& state, int evaluations) {
    state.counters["per_evaluation"] = benchmark::Counter(
        evaluations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace bench_calc
