#include "workbench/ui/dialog_look.h"

#include "workbench/program.h"
#include "workbench/ui/dialog_buttons.h"

#include <QAbstractButton>
#include <QWidget>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void adopt_dialog_look(QWidget* dialog, const ProgramDescription& program) {
    set_close_caption(dialog, program.dialog_close_caption);
    if (program.dialog_buttons == DialogButtonKind::Push)
        take_default_and_cancel(dialog, dialog->findChild<QAbstractButton*>("ok_knopf"),
                                dialog->findChild<QAbstractButton*>("abbruch_knopf"));
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
