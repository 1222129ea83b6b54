#pragma once
// What a tool-bar button or a window does, whatever a program calls it. The
// shared code asks the program record for a role; the control's own name is
// data of that record.

namespace kx {

enum class ToolRole {
    StandardView,
    ZoomIn,
    ZoomOut,
    Colours,
    Clear,
    Eraser,
    Point,
    XyPoint,
    Line,
    AxisParallels,
    Label,
    Hatch,
    Print,
    Calculator,
    EndAction,
    ProgramEnd,
    Options,
    Info,
};

enum class WindowId {
    Plot,
    XyPoint,
    PointShape,
    Calculator,
    HatchParameters,
    Label,
    Experiment,
    Colours,
    AxisParallel,
    About,
    QuestionPrompt,
    WarningPrompt,
};

} // namespace kx
