#pragma once
// The exclusive drawing modes of the plot window: none or exactly one is on.

namespace kx {
inline namespace KX_REAL_NAMESPACE {

enum class DrawMode {
    None,
    Point,
    Line,
    Label,
    Eraser,
    Hatch,
    DynamicPoint, // kxexp's experiment
    AxisParallel, // kxexp's experiment
};

// Switches `mode` on (replacing any other) or, when it is the one on, off;
// switching off a mode that is not on leaves the current one.
constexpr void set_mode(DrawMode& current, DrawMode mode, bool on) {
    if (on)
        current = mode;
    else if (current == mode)
        current = DrawMode::None;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
