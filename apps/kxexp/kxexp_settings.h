#pragma once
#include "workbench/settings_layout.h"

namespace kx {

// KXEXP.INI: 38 lines, tag "KXEXP_V1.52".
const SettingsLayout& kxexp_settings_layout();

} // namespace kx
