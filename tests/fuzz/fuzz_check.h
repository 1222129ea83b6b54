#pragma once
// What a fuzz target does when an invariant breaks: it says which one and
// with what, then aborts, so that libFuzzer keeps the input as a crash and
// the replay of the corpus fails.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kx::fuzz {

[[noreturn]] inline void broken(std::string_view invariant, std::string_view detail = {}) {
    std::fprintf(stderr, "invariant broken: %.*s", static_cast<int>(invariant.size()),
                 invariant.data());
    if (!detail.empty())
        std::fprintf(stderr, " [%.*s]", static_cast<int>(detail.size()), detail.data());
    std::fputc('\n', stderr);
    std::abort();
}

inline void check(bool holds, std::string_view invariant, std::string_view detail = {}) {
    if (!holds)
        broken(invariant, detail);
}

} // namespace kx::fuzz
