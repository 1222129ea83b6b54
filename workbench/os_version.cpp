/*
 * Fills the state's system name from Qt's product name, kernel type and kernel version, cut to 100
 * characters before the conversion to CP1252.
 */
#include "workbench/os_version.h"

#include "workbench/cp1252.h"

#include <QSysInfo>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void detect_windows_version(WorkbenchState& state) {
    const QString text =
        QStringLiteral("%1 (%2 %3)")
            .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion());
    state.os_version_text = to_cp1252(text.left(100));
    state.nt_family = true;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
