#pragma once
// TForm9, the about box: the publisher's name and contact lines, the program
// version, a thank-you line and the link to the publisher's web site. Not
// modal; any key or a press on its background closes it.

#include "workbench/ui/tool_window.h"
#include "workbench/window_context.h"

#include <QString>

class QLabel;
class QPushButton;
class QUrl;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct WorkbenchState;

// What the programs' boxes show differently.
struct AboutVersion {
    QString text = QStringLiteral("Version 1.52 / 01.10.2010");
    bool system_hint = true; // the line's hint names the system
    bool web_link = true;    // the web address opens the browser, else a plain label
};

class AboutBox : public ToolWindow {
    Q_OBJECT
  public:
    // Opens a web address in the system's browser; true on success.
    using UrlOpener = bool (*)(const QUrl& url);

    // message_title: the title of its message boxes, the program's name.
    AboutBox(const WindowOutline& definition, const WorkbenchState& state, QWidget* plot_window,
             const QString& message_title, AboutVersion version = {});

    // Handlers.
    void verbindung_aufbauen();
    void autor_hinweis();
    void hinweis_zeigen();
    void ende() { close(); }

    // Tests open the link without a browser.
    void set_url_opener(UrlOpener opener) { open_url_ = opener; }

    // The controls, built first if the box has not been shown yet.
    QLabel* label(const char* name);
    QPushButton* ende_knopf();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void create_controls();
    void create_lines();
    // The box steps aside while a message box with `text` is open.
    void show_message_aside(const QString& text);
    void run_click_handler(QObject* label);

    const WorkbenchState& state_;
    AboutVersion version_;
    UrlOpener open_url_;
    QLabel* label6_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QString message_title_;
    QPushButton* ende_knopf_ = nullptr;
};

ToolWindow* make_about_box(const WindowContext& context);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
