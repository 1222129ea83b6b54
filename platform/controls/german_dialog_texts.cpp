/*
 * Answers Qt's text lookups from a fixed table of German strings, keyed by translation context and
 * English source text. Once the translator is installed, Qt asks it whenever it translates a text.
 * A pair missing from the table gives a null string, and Qt goes on to the other translators and
 * at last to the English text.
 */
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

// Both keys must match Qt's own strings byte for byte, mnemonic ampersand included: "Cancel" and
// "&Cancel" are different entries.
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
    {"QPlatformTheme", "Cancel", "Abbrechen"},
    // GNOME's and GTK's theme name the buttons with mnemonics of their own;
    // the font dialog's "Schrift&art" has the a.
    {"QGnomeTheme", "&Cancel", "Abbre&chen"},
    // The font dialog's list of writing systems.
    {"QFontDatabase", "Any", "Alle"},
    {"QFontDatabase", "Latin", "Lateinisch"},
    {"QFontDatabase", "Greek", "Griechisch"},
    {"QFontDatabase", "Cyrillic", "Kyrillisch"},
    {"QFontDatabase", "Armenian", "Armenisch"},
    {"QFontDatabase", "Hebrew", "Hebräisch"},
    {"QFontDatabase", "Arabic", "Arabisch"},
    {"QFontDatabase", "Syriac", "Syrisch"},
    {"QFontDatabase", "Bengali", "Bengalisch"},
    {"QFontDatabase", "Tamil", "Tamilisch"},
    {"QFontDatabase", "Sinhala", "Singhalesisch"},
    {"QFontDatabase", "Thai", "Thailändisch"},
    {"QFontDatabase", "Lao", "Laotisch"},
    {"QFontDatabase", "Tibetan", "Tibetisch"},
    {"QFontDatabase", "Myanmar", "Birmanisch"},
    {"QFontDatabase", "Georgian", "Georgisch"},
    {"QFontDatabase", "Simplified Chinese", "Chinesisch (Kurzzeichen)"},
    {"QFontDatabase", "Traditional Chinese", "Chinesisch (Langzeichen)"},
    {"QFontDatabase", "Japanese", "Japanisch"},
    {"QFontDatabase", "Korean", "Koreanisch"},
    {"QFontDatabase", "Vietnamese", "Vietnamesisch"},
    {"QFontDatabase", "Runic", "Runen"},
};

} // namespace

QString GermanDialogTexts::translate(const char* context, const char* source, const char*,
                                     int) const {
    // strcmp() below must not be given a null pointer.
    if (!context || !source)
        return {};
    for (const Text& text : texts)
        if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
            return QString::fromUtf8(text.german);
    // Null, not merely empty, tells Qt that there is no translation here.
    return {};
}

void use_german_dialog_texts() {
    // Static because installTranslator() keeps only the pointer, so the object must outlive the
    // lookups. The application object must exist before this call.
    static GermanDialogTexts german;
    QCoreApplication::installTranslator(&german);
}

} // namespace kx
