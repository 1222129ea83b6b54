#include "workbench/ui/font_colour_choice.h"

#include "platform/controls/system.h"
#include "platform/pixel_op.h"
#include "workbench/palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr const char* list_name = "font_colour";

// The drawing colours by palette index; white is left out, since a label
// stands on white.
constexpr const char* colour_names[palette_size] = {
    "Schwarz",  "Kastanienbraun", "Grün", "Olivgrün", "Marineblau",
    "Violett",  "Blaugrün",       "Grau", "Silber",   "Rot",
    "Hellgrün", "Gelb",           "Blau", "Fuchsia",  "Aquamarin"};

QIcon swatch(QRgb colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(colour));
    return QIcon(pixmap);
}

QComboBox* colour_list(const QFontDialog& dialog) {
    return dialog.findChild<QComboBox*>(list_name);
}

// The sample text field of the dialog, the one that sits in a group box.
QLineEdit* sample_field(const QFontDialog& dialog) {
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        if (qobject_cast<QGroupBox*>(field->parentWidget()))
            return field;
    return nullptr;
}

void show_in_sample(QFontDialog& dialog, QRgb colour) {
    if (QLineEdit* sample = sample_field(dialog)) {
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Text, QColor(colour));
        sample->setPalette(palette);
    }
}

// Below strike-out and underline in the effects group, where the desktop's
// own font dialogs put it; at the end of the dialog should the group differ.
QLayout* place_for_the_list(QFontDialog& dialog) {
    if (const auto* effect = dialog.findChild<QCheckBox*>())
        if (QWidget* group = effect->parentWidget(); group && group->layout())
            return group->layout();
    return dialog.layout();
}

} // namespace

void add_colour_choice(QFontDialog& dialog) {
    QLayout* place = place_for_the_list(dialog);
    QWidget* parent = place->parentWidget();
    auto* caption = new QLabel(QStringLiteral("&Farbe:"), parent);
    auto* list = new QComboBox(parent);
    list->setObjectName(list_name);
    for (int index = 1; index <= palette_size; ++index)
        list->addItem(swatch(palette16(index)), QString::fromUtf8(colour_names[index - 1]),
                      QVariant::fromValue(palette16(index)));
    caption->setBuddy(list);
    describe_control(list, QStringLiteral("Farbe"), QStringLiteral("Farbe der Schrift"));
    place->addWidget(caption);
    place->addWidget(list);
    QObject::connect(list, &QComboBox::currentIndexChanged, &dialog,
                     [&dialog] { show_in_sample(dialog, chosen_colour(dialog)); });
}

void set_chosen_colour(QFontDialog& dialog, QRgb colour) {
    QComboBox* list = colour_list(dialog);
    if (!list)
        return;
    const QVariant value = QVariant::fromValue(opaque(colour));
    int index = list->findData(value);
    if (index < 0) {
        // The list ends with at most one colour that is no drawing colour.
        if (list->count() > palette_size)
            list->removeItem(palette_size);
        list->addItem(swatch(colour), QStringLiteral("Textfarbe des Systems"), value);
        index = palette_size;
    }
    list->setCurrentIndex(index);
    show_in_sample(dialog, chosen_colour(dialog));
}

QRgb chosen_colour(const QFontDialog& dialog) {
    const QComboBox* list = colour_list(dialog);
    return list && list->currentIndex() >= 0 ? list->currentData().value<QRgb>() : qRgb(0, 0, 0);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
