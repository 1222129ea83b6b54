#pragma once
// The ways out of a window with apply, O&K and "schließen" buttons, as rows
// of a test table: the way, whether it takes the values over, whether the
// window stays open.

#include "platform/controls/speed_button.h"
#include "workbench/ui/apply_window.h"

#include <QtTest>

inline void add_ways_to_leave(const char* enter_row) {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("stays_open");
    QTest::newRow("apply picture button") << "ueber_knopf" << true << true;
    QTest::newRow("O&K") << "ok_knopf" << true << false;
    QTest::newRow(enter_row) << "enter" << true << false;
    QTest::newRow("schliessen") << "abbruch_knopf" << false << false;
    QTest::newRow("Esc") << "escape" << false << false;
}

// Leaves by a button's click, or by Enter or Esc typed into `control`.
inline void leave_by(kx::ApplyWindow& window, QWidget* control, const QString& way) {
    if (way == "enter" || way == "escape") {
        control->setFocus();
        QTest::keyClick(control, way == "enter" ? Qt::Key_Return : Qt::Key_Escape);
    } else {
        window.findChild<kx::SpeedButton*>(way)->click();
    }
}
