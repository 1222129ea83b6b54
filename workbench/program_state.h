#pragma once
// The part of the state that only one program has (its experiment); the
// program defines it and the settings table reaches it.

#include <memory>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct ProgramState {
    virtual ~ProgramState() = default;
    virtual std::unique_ptr<ProgramState> clone() const = 0;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
