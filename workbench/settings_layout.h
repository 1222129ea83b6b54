#pragma once
// The lines of a settings file as one table that both the reader and the
// writer follow: per line the state field, how many characters the reader
// takes, what it accepts and its default: the program starts with it and a
// line that is missing or not accepted falls back on it.

#include "workbench/accepted_range.h"
#include "workbench/program_state.h"
#include "workbench/state.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Where a line's value lives in the state, made from one generic lambda such
// as [](auto& s) { return &s.view.xmin; } that serves both the reader
// (changing the state) and the writer (reading a const state).
template <class T> struct StateField {
    T* (*of)(WorkbenchState&) = nullptr;
    const T* (*of_const)(const WorkbenchState&) = nullptr;

    // Only for accessors: unconstrained, the variant of line kinds below
    // would try every line kind as an accessor, which clang rejects.
    template <class Access>
    requires std::is_invocable_r_v<T*, Access, WorkbenchState&>
    constexpr StateField(Access access) : of(access), of_const(access) {}

    T& operator()(WorkbenchState& state) const { return *of(state); }
    const T& operator()(const WorkbenchState& state) const { return *of_const(state); }
};

// Any text; stored and written back byte for byte.
struct FreeTextLine {
    StateField<Text> field;
    int chars_read;
};

// A real written with three decimals (-8.2 as -8.200).
struct FixedPointLine {
    StateField<Real> field;
    int chars_read;
    AcceptedRange accepted;
    long double default_value;
};

// A whole number written in plain decimal.
struct WholeNumberLine {
    StateField<int> field;
    int chars_read;
    AcceptedRange accepted;
    int default_value;
};

// "EIN" for true, "AUS" for false, compared case-sensitively.
struct OnOffLine {
    StateField<bool> field;
    int chars_read;
    bool default_value;
};

// The saved text of an entry field: accepted when its first chars_read
// characters are a number within the range; those characters are stored.
struct FieldTextLine {
    StateField<Text> field;
    int chars_read;
    AcceptedRange accepted;
    std::string_view default_value;
};

struct SettingsLine {
    int line; // 1-based line of the file
    std::variant<FreeTextLine, FixedPointLine, WholeNumberLine, OnOffLine, FieldTextLine> content;
};

struct SettingsLayout {
    std::vector<std::string> accepted_tags; // line 1 must be one of them exactly
    std::string written_tag;
    int tag_chars_read = 80;
    int line_count = 0;
    std::vector<SettingsLine> lines; // lines 2 .. line_count, in order
    // The program's own part of the state, which some of its lines reach;
    // load_defaults makes it where the state has none yet.
    std::unique_ptr<ProgramState> (*make_program_state)() = nullptr;
    // The reader loads the defaults before it reads the file; without, a
    // missing or rejected file leaves the values of the process start.
    bool defaults_before_reading = true;
    // An accepted file's view lines are read and then replaced by the
    // standard view (apply_standard_view).
    bool standard_view_after_reading = false;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
