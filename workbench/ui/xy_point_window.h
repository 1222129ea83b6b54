#pragma once
// The xy-point dialog, TForm2 " xy-Punkt setzen": a point marker at typed
// world coordinates, with or without its coordinates and guide lines.
// "&zeichnen" (and Enter) draws and keeps the window open; Enter first moves
// the focus on, so the field's check runs before the point is drawn.

#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/tool_window.h"
#include "workbench/window_context.h"

class QCheckBox;
class QLineEdit;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct WorkbenchState;

class XyPointWindow : public ToolWindow {
    Q_OBJECT
  public:
    XyPointWindow(const WindowOutline& definition, WorkbenchState& state, PlotHost& host,
                  QWidget* parent, DialogButtonKind button_kind = DialogButtonKind::Speed,
                  const QString& draw_caption = QStringLiteral("&zeichnen"));

    // Handlers.
    void aktiv();
    void store_xy_dialog();
    void pruefe(QLineEdit* field);
    void berechnen();
    void zurueck() { close(); }

    QLineEdit* x_wert();
    QLineEdit* y_wert();
    QCheckBox* koord_knopf();
    QCheckBox* hili_knopf();

  protected:
    void window_activated() override { aktiv(); }
    void window_deactivated() override { store_xy_dialog(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void create_controls(DialogButtonKind button_kind, const QString& draw_caption);
    bool key_down(int key);
    // A check box left: its flag and the menu's check mark follow it at once.
    void check_box_left(QCheckBox* box);

    WorkbenchState& state_;
    PlotHost& host_;
    QLineEdit* x_wert_ = nullptr;
    QLineEdit* y_wert_ = nullptr;
    QCheckBox* koord_knopf_ = nullptr;
    QCheckBox* hili_knopf_ = nullptr;
};

ToolWindow* make_xy_point_window(const WindowContext& context);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
