#pragma once
// What start-up needs to know of the machine; tests pass their own.

#include <QSize>
#include <QString>
#include <QStringList>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct StartContext {
    QSize screen;
    QStringList arguments; // without the program name
    QString program_dir;   // directory of the program file
    QString config_dir;    // the user's configuration directory
    bool program_dir_writable = true;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
