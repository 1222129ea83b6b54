#pragma once
// TForm1, the plot window: tool bar, plot box, scroll bars and status line
// around the plot surface.

#include "platform/controls/speed_button_group.h"
#include "platform/controls/wheel.h"
#include "platform/screen_overlay.h"
#include "workbench/coordinate_system.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"
#include "workbench/prompt_codes.h"
#include "workbench/start_context.h"
#include "workbench/state.h"
#include "workbench/window_layout.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QWidget>
#include <future>
#include <map>

class QPrinter;

namespace kx {
class PaintBox;
class ToolWindow;
inline namespace KX_REAL_NAMESPACE {

class ExperimentWindow;

class PlotWindow : public QWidget, public PlotHost {
    Q_OBJECT
  public:
    // The state comes with the settings read; they are written back to
    // settings_write_path at the end.
    PlotWindow(WorkbenchState& state, const ProgramDescription& program,
               const StartContext& context, const QString& settings_write_path);

    // The other windows, in creation order; FormShow places and shows them,
    // or, when they come after the plot window has shown, this does.
    void set_tool_windows(std::vector<ToolWindow*> windows);
    const std::vector<ToolWindow*>& tool_windows() const { return tool_windows_; }
    // The window of a role, its controls made; one the program lacks throws
    // (see missing_role).
    ToolWindow* tool_window(WindowId id) const;
    // The window of a role the program may lack, else nullptr.
    ToolWindow* find_tool_window(WindowId id) const;

    const ProgramDescription& program() const { return program_; }
    // The tool-bar button of a role; one the program lacks throws.
    SpeedButton* button(ToolRole role) const;
    QScrollBar* scroll_bar1() const { return scroll_bar1_; }
    QScrollBar* scroll_bar2() const { return scroll_bar2_; }
    PaintBox* paint_box1() const { return paint_box1_; }
    QLabel* fuss() const { return fuss_; }
    QFrame* panel2() const { return panel2_; }

    // PlotHost.
    void show_surface() override;
    bool end_active_mode() override;
    void ende() override;
    void loeschen() override;
    // A message is cut to 80 characters and shown with one leading blank.
    void fuss_anzeige(const QString& text, StatusStyle style) override;
    void ok_anzeige() override;
    void set_button_down(ToolRole role, bool down) override;
    void enable_scroll_bars(bool enabled) override;
    void close_window(WindowId id) override;
    void open_window(WindowId id) override;
    // Made at its first use: filling its lists takes longer than the rest of
    // the start-up.
    QFontDialog* font_dialog() override;
    void enable_plot_window() override;
    void bring_plot_window_to_front() override;
    void set_default_cursor() override;
    ScreenOverlay& screen_overlay() override { return overlay_; }
    void set_busy_cursor() override;
    void set_plot_box_cursor(int slot) override;
    void set_application_cursor(int slot) override;
    void show_point_option_marks() override;
    void punktform_edit() override;
    // Opens the xy-point dialog; an active mode ends first.
    void xy_punkt_setzen();
    // The options menu's switches for coordinates and guide lines.
    void ko_ausgeben();
    void Hi_ausgeben();
    QLabel* punkt_pos() const { return punkt_pos_; }

    ExperimentWindow* experiment_window() const;
    bool any_mode_active() const;
    // Ends the active mode or, with none active, asks whether to quit.
    void prog_ende();

    // The program's own prompts.
    PromptAnswer prompt_question(const QString& line1, const QString& line2, const QString& title,
                                 PromptButtons buttons, PromptEmphasis emphasis);
    PromptAnswer prompt_warning(const QString& line1, const QString& line2, const QString& title,
                                PromptButtons buttons, PromptEmphasis emphasis);

    // View navigation.
    void zoom_1();
    void zoom_2();
    void std_koord_werte();

    // Shows the about box.
    void info();
    // Opens the calculator; an active drawing mode ends first.
    void rechen_knecht();
    // Shows the colour dialog; the active mode stays on.
    void farb_paramClick();
    // Shows the hatch dialog; an active drawing mode ends first.
    void schraff_paramClick();

    // Opens or closes the axis-parallel window; an active drawing mode ends first.
    void parallelen();
    // Opens the options menu below its button.
    void knopf20Click();
    QMenu* o_menu() const { return o_menu_; }

    // The picture: printed on the default printer, saved as a file, copied.
    void graph_drucken();
    // Asks for the printer, then prints there (kxquad's right press on the print button).
    void drucker_dialog();
    void save_picture(bool as_pdf = false);
    void copy_picture();

    // Ends the program the regular way without asking (the session ends).
    void quit_without_asking();
    // Redraws the coordinate system into the surface (not shown yet).
    void redraw_coordinate_system();
    void layout_controls();
    void fenster_positionen();

  signals:
    // The window closed for good and the settings are written: the process may end.
    void program_ended();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The surface is made and its first picture drawn by `first_picture`.
    void bild_init(const StartContext& context, std::future<AxesDrawn>& first_picture);
    void show_axes_background(const AxesDrawn& axes);
    void create_controls();
    void create_status_panel();
    QString status_lead() const;
    // Prints on `printer`, or on the default printer for nullptr.
    void print_with(QPrinter* printer);
    void layout_with_status_panel();
    void create_tool_bar();
    void apply_k_switch(const QStringList& arguments);
    void set_scroll_maxima();
    void paint_surface(QPainter& painter, const QRect& area);
    void FormShow();
    void show_windows_after_plot_window();
    void bildwerte();
    void FormClose();
    void fit_frame_to_outer_size();
    QRect outer_frame() const;
    void create_options_menu();
    void create_font_dialog();
    void add_picture_items();
    void connect_tool_bar();
    void connect_point_items();
    void press_end_button();
    void autor_zeigen();
    void release(ToolRole role);
    // Closes the open dialogs; true when one was open.
    bool close_tool_windows_for_quitting();
    void mouse_wheel(QPoint global_position, bool down);
    // The plot box's mouse events to the dispatcher; true when it was one.
    bool plot_box_mouse(QEvent* event);
    PromptAnswer prompt(WindowId window, const QString& line1, const QString& line2,
                        const QString& title, PromptButtons buttons, PromptEmphasis emphasis);

    WorkbenchState& state_;
    const ProgramDescription& program_;
    QString settings_write_path_;

    QFrame* panel2_ = nullptr;
    PaintBox* paint_box1_ = nullptr;
    QScrollBar* scroll_bar1_ = nullptr;
    QScrollBar* scroll_bar2_ = nullptr;
    QFrame* panel3_ = nullptr;
    QLabel* fuss_ = nullptr; // the status line, or the label fuss_1 in the status panel
    QFrame* panel1_ = nullptr;
    QFrame* fuss1_ = nullptr;
    QFrame* fuss_5_ = nullptr;
    QLabel* zwi_fuss_ = nullptr;
    QLabel* punkt_pos_ = nullptr;
    std::map<ToolRole, SpeedButton*> buttons_;
    SpeedButtonGroup tool_group_;
    std::vector<ToolWindow*> tool_windows_;
    QMenu* o_menu_ = nullptr;
    QFontDialog* font_dialog1_ = nullptr;
    QAction* koord_ausgeben_ = nullptr;
    QAction* hilfs_ausgeben_ = nullptr;
    QRect last_shown_; // the part of the surface the plot box showed last
    ScreenOverlay overlay_;
    bool frame_fitted_ = false;
    // The experiment window, shown after the plot window, until the plot
    // window is first active.
    ToolWindow* activation_to_pass_ = nullptr;
    bool quit_confirmed_ = false;
    bool background_pressed_ = false;
    bool end_button_pressing_ = false; // Esc shows the end button pressed
    WheelNotches wheel_;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
