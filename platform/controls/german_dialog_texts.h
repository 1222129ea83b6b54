#pragma once
// German texts for the parts of Qt's own dialogs that the programs show: the
// font dialog with its list of writing systems, and the standard Cancel
// button of every desktop's theme. Qt's translations are not installed with
// the programs, and every text a user sees is German.

#include <QTranslator>

namespace kx {

class GermanDialogTexts : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

// Installs the texts once for the application; dialogs made afterwards show
// them.
void use_german_dialog_texts();

} // namespace kx
