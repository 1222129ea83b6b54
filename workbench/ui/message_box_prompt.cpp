/*
 * Builds a system message box from the wanted buttons, waits for the answer and translates Qt's
 * button code into a PromptAnswer.
 */
#include "workbench/ui/message_box_prompt.h"

#include <QMessageBox>

namespace kx {

PromptAnswer ask_in_message_box(QWidget* parent, bool warning, const QString& line1,
                                const QString& line2, const QString& title, PromptButtons buttons) {
    // An empty second line adds no line break, so the box shows no blank line at its end.
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Question, title,
                    line2.isEmpty() ? line1 : line1 + '\n' + line2, QMessageBox::NoButton, parent);
    box.setObjectName("message_box");
    box.setWindowModality(Qt::ApplicationModal);
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    // OK counts as Yes. Where it is the only button, Qt also makes it the escape button, so Esc
    // answers Yes there.
    case QMessageBox::Yes:
    case QMessageBox::Ok:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

} // namespace kx
