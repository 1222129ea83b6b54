#pragma once
// The four parameters k, a, b, c of the experiment window: their controls'
// names, texts and ranges, and the two ways of holding a value (slider
// position in hundredths, text).

#include "apps/kxexp/kxexp_state.h"
#include "workbench/fields.h"
#include "workbench/state.h"

#include <array>

namespace kx {

struct ParameterRow {
    const char* label_name; // "Label2"
    const char* label;      // "k:"
    const char* hint;       // of the label and the slider, UTF-8
    const char* slider_name;
    int slider_min = 0;
    int slider_max = 0;
    int slider_start = 0; // position before the window is first shown
    const char* edit_name;
    const char* edit_hint; // UTF-8
    const FieldRule* rule;
    Real ExperimentState::*value;
    Text KxexpState::*saved_text;
    Real fallback; // value at show when the saved text is unusable
};

inline constexpr int parameter_count = 4;
const std::array<ParameterRow, parameter_count>& parameter_rows();

// Hundredths, truncated toward zero: 1.239 gives 123, -1.239 gives -123;
// -9.98 gives -998 although its binary value lies just above it.
int slider_position(Real value);
Real slider_value(int position);

// The saved text of a field: its first 10 characters.
Text saved_field_text(const Text& text);

// The value of a saved text, or `fallback` when it is not a number or lies
// outside -10 .. 10.
Real saved_parameter(const Text& text, Real fallback);

} // namespace kx
