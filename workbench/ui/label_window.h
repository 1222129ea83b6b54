#pragma once
// Tform6, the label window " Grafik beschriften": up to 400 characters of
// text, written into the picture at the label tool's anchor by O&K. Stays on
// top, not modal; the text stays for the next label.

#include "platform/font.h"
#include "workbench/ui/tool_window.h"
#include "workbench/window_context.h"

class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class LabelWindow : public ToolWindow {
    Q_OBJECT
  public:
    static constexpr int max_text_length = 400;

    LabelWindow(const WindowOutline& definition, WorkbenchState& state, PlotHost& host,
                QWidget* plot_window);

    // Handlers.
    void uebernehmen();
    void abbruch() { close(); }
    void schriftart();
    void loesch_knopfClick();

    // The window in front with the keyboard in the text field.
    void show_active() override;

    const Font& label_font() const { return label_font_; }
    QPlainTextEdit* memo1();
    QToolButton* loesch_knopf();
    QPushButton* font_knopf();
    QPushButton* abbruch_knopf();
    QPushButton* ok_knopf();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void create_controls();
    QPushButton* create_button(const char* name, const QString& caption, const QString& hint,
                               const QRect& place);
    bool key_down(const QKeyEvent& key);
    void keep_to_max_length(int position, int added);

    WorkbenchState& state_;
    PlotHost& host_;
    Font label_font_;
    QPlainTextEdit* memo1_ = nullptr;
    QToolButton* loesch_knopf_ = nullptr;
    QPushButton* font_knopf_ = nullptr;
    QPushButton* abbruch_knopf_ = nullptr;
    QPushButton* ok_knopf_ = nullptr;
};

ToolWindow* make_label_window(const WindowContext& context);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
