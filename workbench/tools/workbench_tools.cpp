/*
 * Keeps one set of five stateless-looking const drawing tools for the whole program: tools and set
 * are built on the first call, and every caller gets the same reference.
 */
#include "workbench/tools/workbench_tools.h"

#include "workbench/tools/eraser_tool.h"
#include "workbench/tools/hatch_tool.h"
#include "workbench/tools/label_tool.h"
#include "workbench/tools/line_tool.h"
#include "workbench/tools/point_tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

const ToolSet& workbench_tools() {
    static const PointTool point;
    static const LineTool line;
    static const LabelTool label;
    static const EraserTool eraser;
    static const HatchTool hatch;
    // The set is given addresses, so the tools must be static too and stand before it.
    static const ToolSet tools{&point, &line, &label, &eraser, &hatch};
    return tools;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
