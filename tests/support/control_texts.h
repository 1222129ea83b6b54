#pragma once
// The text a control shows as its caption, for tables of captions and hints.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

// The caption of a label, button or group box, the title of a window, else empty.
inline QString caption_of(QWidget* control) {
    if (control->isWindow())
        return control->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return {};
}

// The caption, the hint as tooltip and accessible description, and a name
// for screen readers.
inline void check_described(QWidget* control, const QString& caption, const QString& hint) {
    QVERIFY(control);
    QCOMPARE(caption_of(control), caption);
    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->accessibleDescription(), hint);
    QVERIFY(!control->accessibleName().isEmpty());
}
