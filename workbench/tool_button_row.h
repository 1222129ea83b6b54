#pragma once
// A row of a program record's tool-bar table, in the plain types a table of
// literals holds.

#include "workbench/program.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct ToolButtonRow {
    ToolRole role;
    const char* name;
    int left;
    const char* hint; // UTF-8
    const char* icon;
    bool grouped;
    bool raised_by_k;
    int width = 26;
    const char* caption = "";
};

inline ToolButtonDefinition tool_button(const ToolButtonRow& row, int shift = 0) {
    return {row.role,
            row.name,
            row.left + shift,
            row.width,
            QString::fromUtf8(row.hint),
            QString::fromUtf8(row.caption),
            row.icon,
            row.grouped,
            row.raised_by_k};
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
