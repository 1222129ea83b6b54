/*
 * Reports a role the program lacks by throwing; the text carries the enumerator's number counted
 * from 0, so WindowId::Calculator reads as 3.
 */
#include "workbench/program.h"

#include <stdexcept>
#include <string>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void missing_role(WindowId id) {
    throw std::logic_error("the program has no window of role " +
                           std::to_string(static_cast<int>(id)));
}

void missing_role(ToolRole role) {
    throw std::logic_error("the program has no tool button of role " +
                           std::to_string(static_cast<int>(role)));
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
