#pragma once
// The rules of kxexp's own entry fields, in the experiment window and the
// axis-parallel tool.

#include "workbench/fields.h"

namespace kx {

// TForm7, the experiment window: the parameters k, a, b, c.
inline constexpr FieldRule tform7_spoti_1{
    .max_length = 6,
    .initial_text = "1.0",
    .accepted = {-10, 10},
    .not_a_number_text = "1.0",
    .below_text = "-10.0",
    .above_text = "10.0",
};
inline constexpr FieldRule tform7_spoti_2{
    .max_length = 6,
    .initial_text = "1.0",
    .accepted = {0, 10},
    .not_a_number_text = "1.0",
    .below_text = "0.0",
    .above_text = "10.0",
};
inline constexpr FieldRule tform7_spoti_3 = tform7_spoti_1;
inline constexpr FieldRule tform7_spoti_4 = tform7_spoti_1;

// TForm7: start point and step of the moving marker.
inline constexpr FieldRule tform7_s_x0{
    .max_length = 10,
    .initial_text = "2.0",
    .accepted = {-1500, 1500},
    .not_a_number_text = "1",
    .below_text = "-100",
    .above_text = "100",
    .range_after_not_a_number = true,
};
inline constexpr FieldRule tform7_s_schritt{
    .max_length = 10,
    .initial_text = "0.1",
    .filter = KeyFilter::Unsigned,
    .accepted = {0, 10},
    .not_a_number_text = "0.0",
    .below_text = "0.0",
    .above_text = "10.0",
    .range_after_not_a_number = true,
    .smallest_step = 0.1L,
    .smallest_step_text = "0.1",
};

// TForm10, the axis-parallel tool.
inline constexpr FieldRule tform10_s_x0{
    .max_length = 8,
    .initial_text = "1.0",
    .accepted = {-1500, 1500},
    .not_a_number_text = "1",
    .below_text = "1",
    .above_text = "1",
};

} // namespace kx
