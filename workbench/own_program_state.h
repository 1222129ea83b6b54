#pragma once
// Owns a program's part of the state and copies it with the state, as the
// state is a value.

#include "workbench/program_state.h"

#include <memory>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class OwnProgramState {
  public:
    OwnProgramState() = default;
    OwnProgramState(std::unique_ptr<ProgramState> part) : part_(std::move(part)) {}
    OwnProgramState(const OwnProgramState& other)
        : part_(other.part_ ? other.part_->clone() : nullptr) {}
    OwnProgramState(OwnProgramState&&) = default;
    OwnProgramState& operator=(const OwnProgramState& other) {
        if (this != &other)
            part_ = other.part_ ? other.part_->clone() : nullptr;
        return *this;
    }
    OwnProgramState& operator=(OwnProgramState&&) = default;

    ProgramState* get() const { return part_.get(); }

  private:
    std::unique_ptr<ProgramState> part_;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
