/*
 * Leaves a callback with a dialog that sets its close caption and, for push buttons, its default
 * and cancel buttons once the controls exist.
 */
#include "workbench/ui/dialog_look.h"

#include "workbench/program.h"
#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/tool_window.h"

#include <QAbstractButton>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void adopt_dialog_look(ToolWindow* dialog, const ProgramDescription& program) {
    // The callback keeps program by reference, so the description must live until it has run.
    dialog->after_contents_built([dialog, &program] {
        set_close_caption(dialog, program.dialog_close_caption);
        if (program.dialog_buttons == DialogButtonKind::Push)
            take_default_and_cancel(dialog, dialog->findChild<QAbstractButton*>("ok_knopf"),
                                    dialog->findChild<QAbstractButton*>("abbruch_knopf"));
    });
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
