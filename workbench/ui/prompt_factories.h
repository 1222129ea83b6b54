#pragma once
// The entries of the program records for the two prompt windows.

#include "workbench/window_context.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

ToolWindow* make_warning_prompt(const WindowContext& context);
ToolWindow* make_question_prompt(const WindowContext& context);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
