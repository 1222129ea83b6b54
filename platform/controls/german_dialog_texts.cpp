#include "platform/controls/german_dialog_texts.h"

#include <QCoreApplication>
#include <cstring>

namespace kx {

namespace {

struct Text {
    const char* context;
    const char* source;
    const char* german;
};

constexpr Text texts[] = {
    {"QFontDialog", "Select Font", "Schriftart"},
    {"QFontDialog", "&Font", "Schrift&art"},
    {"QFontDialog", "Font st&yle", "Schrift&schnitt"},
    {"QFontDialog", "&Size", "&Grad"},
    {"QFontDialog", "Effects", "Effekte"},
    {"QFontDialog", "Stri&keout", "&Durchgestrichen"},
    {"QFontDialog", "&Underline", "&Unterstrichen"},
    {"QFontDialog", "Sample", "Beispiel"},
    {"QFontDialog", "Wr&iting System", "S&kript"},
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Cancel", "Abbrechen"},
};

} // namespace

QString GermanDialogTexts::translate(const char* context, const char* source, const char*,
                                     int) const {
    if (!context || !source)
        return {};
    for (const Text& text : texts)
        if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
            return QString::fromUtf8(text.german);
    return {};
}

void use_german_dialog_texts() {
    static GermanDialogTexts german;
    QCoreApplication::installTranslator(&german);
}

} // namespace kx
