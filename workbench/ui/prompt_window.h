#pragma once
// TForm91 and TForm92, the program's own modal prompts: a picture, two lines
// of text and the buttons "&Ja" (or "&OK"), "&Nein" and "&Abbruch". The
// warning and the question differ only in their picture and a few pixels.

#include "workbench/ui/prompt.h"

#include <array>

class QEventLoop;
class QLabel;
class QPushButton;

namespace kx {

enum class PromptKind { Warning, Question };

class PromptWindow : public Prompt {
    Q_OBJECT
  public:
    PromptWindow(const WindowOutline& definition, PromptKind kind, QWidget* plot_window);

    // Shows the window modally until one of its answers is given; returns 6
    // for yes or OK, 7 for no, 2 for cancel (also when asked again while it
    // waits, and when the program's loops end without an answer).
    PromptAnswer ask(const QString& line1, const QString& line2, const QString& title,
                     PromptButtons buttons, PromptEmphasis emphasis) override;

    // The controls, built first if the prompt has not been shown yet.
    QPushButton* ja_knopf() { return button_of(yes); }
    QPushButton* nein_knopf() { return button_of(no); }
    QPushButton* abbruch_knopf() { return button_of(cancel); }
    QLabel* zeile_1();
    QLabel* zeile_2();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Only the answers leave the window: the close box, the system menu and
    // Alt+F4 are ignored.
    void closeEvent(QCloseEvent* event) override;

  private:
    // Answers: 1 yes, 2 no, 3 cancel; indices into knoepfe_ are one less.
    enum Button { yes, no, cancel };

    QPushButton* button_of(int button);
    void create_controls(PromptKind kind);
    void set_texts(const QString& line1, const QString& line2, const QString& title);
    void arrange_buttons(PromptButtons buttons);
    void set_emphasis(PromptEmphasis emphasis);
    // Handles Enter and Esc; true when the key was one of them.
    bool answer_key(int key);
    void answer(int chosen);

    std::array<QPushButton*, 3> knoepfe_{};
    QLabel* zeile_1_ = nullptr;
    QLabel* zeile_2_ = nullptr;
    int answer_ = 3;       // the answer chosen while shown
    int enter_choice_ = 2; // the answer Enter gives: 1 yes, 2 no
    QEventLoop* waiting_ = nullptr;
};

} // namespace kx
