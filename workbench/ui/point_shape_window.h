#pragma once
// The point-shape dialog, TForm3 " Punktform": the list of the seven marker
// shapes; "O&K" (Enter) takes the chosen one and closes, the picture button
// takes it and stays, a double click on a row takes it and closes,
// "schli&eßen" (Esc) closes without taking it.

#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/tool_window.h"
#include "workbench/window_context.h"

class QListWidget;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct WorkbenchState;

class PointShapeWindow : public ToolWindow {
    Q_OBJECT
  public:
    PointShapeWindow(const WindowOutline& definition, WorkbenchState& state, QWidget* parent,
                     DialogButtonKind button_kind = DialogButtonKind::Speed);

    // Handlers.
    void aktiv();
    void uebernehmen();
    void ueber_nehmen();
    void ListBox1Click();
    void abbruch() { close(); }

    QListWidget* list_box1();

  protected:
    void window_activated() override { aktiv(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void create_controls(DialogButtonKind button_kind);
    bool key_down(int key);

    WorkbenchState& state_;
    QListWidget* list_box1_ = nullptr;
};

ToolWindow* make_point_shape_window(const WindowContext& context);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
