#pragma once
// The colour codes of the plot window's status line messages.

namespace kx {

enum class StatusStyle {
    Black = 0,
    Red = 1, // requests to click somewhere
    Blue = 2,
    Green = 3, // a tool's mode message
    Teal = 4,
    Maroon = 5,
};

} // namespace kx
