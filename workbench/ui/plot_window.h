#pragma once
// TForm1, the plot window: tool bar, plot box, scroll bars and status line
// around the plot surface.

#include "platform/controls/speed_button.h"
#include "platform/controls/wheel.h"
#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/window_layout.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QWidget>
#include <map>

namespace kx {

class ExperimentWindow;
class PaintBox;
class ToolWindow;

// What start-up needs to know of the machine; tests pass their own.
struct StartContext {
    QSize screen;
    QStringList arguments; // without the program name
    QString program_dir;   // directory of the program file
    QString config_dir;    // the user's configuration directory
    bool program_dir_writable = true;
};

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    TForm1(WorkbenchState& state, const ProgramDescription& program, const StartContext& context);

    // The other windows, in creation order; FormShow places and shows them.
    void set_tool_windows(std::vector<ToolWindow*> windows);
    ToolWindow* tool_window(const QString& class_name) const;

    const ProgramDescription& program() const { return program_; }
    SpeedButton* button(const QString& name) const;
    QScrollBar* scroll_bar1() const { return scroll_bar1_; }
    QScrollBar* scroll_bar2() const { return scroll_bar2_; }
    PaintBox* paint_box1() const { return paint_box1_; }
    QLabel* fuss() const { return fuss_; }
    QFrame* panel2() const { return panel2_; }

    // Copies the visible part of the surface to the plot box.
    void show_surface();
    // Clears the drawing: ends the active mode, redraws the empty coordinate
    // system, shows it and resets the experiment.
    void loeschen();
    ExperimentWindow* experiment_window() const;

    // Status line: a message of style 0..5 (cut to 80 characters, shown with
    // one leading blank), and back to " Status: ok".
    void fuss_anzeige(const QString& text, int style);
    void ok_anzeige();

    // The exclusive drawing modes.
    bool any_mode_active() const;
    // Ends the active mode; true when none was active.
    bool end_active_mode();
    // Ends the active mode, never quits.
    void ende();
    // Ends the active mode or, with none active, asks whether to quit.
    void prog_ende();

    // The program's own prompts; buttons 1..3, emphasis; result 6 yes/OK, 7 no, 2 cancel.
    int prompt_question(const QString& line1, const QString& line2, const QString& title,
                        int buttons, int emphasis);
    int prompt_warning(const QString& line1, const QString& line2, const QString& title,
                       int buttons, int emphasis);

    // View navigation.
    void zoom_1();
    void zoom_2();
    void std_koord_werte();

    // Shows the about box.
    void info();
    // Opens the calculator; an active drawing mode ends first.
    void rechen_knecht();
    // Opens the options menu below its button.
    void knopf20Click();
    QMenu* o_menu() const { return o_menu_; }

    // The picture: printed on the default printer, saved as a file, copied.
    void graph_drucken();
    void save_picture(bool as_pdf = false);
    void copy_picture();

    // Ends the program the regular way without asking (the session ends).
    void end_program();
    // Redraws the coordinate system into the surface (not shown yet).
    void koordinaten_zeichnen();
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
    void bild_init(const StartContext& context);
    void create_controls();
    void create_tool_bar();
    void apply_k_switch(const QStringList& arguments);
    void set_scroll_maxima();
    void paint_surface(QPainter& painter);
    void form_show();
    void bildwerte();
    void form_close();
    void fit_frame_to_outer_size();
    void create_options_menu();
    void add_picture_items();
    void connect_tool_bar();
    void press_end_button();
    void autor_zeigen();
    void release(const char* name);
    void enable_scroll_bars(bool enabled);
    void close_tool_windows_for_quitting();
    void mouse_wheel(QPoint global_position, bool down);
    int prompt(const char* window, const QString& line1, const QString& line2, const QString& title,
               int buttons, int emphasis);

    WorkbenchState& state_;
    const ProgramDescription& program_;
    QString settings_read_path_;
    QString settings_write_path_;

    QFrame* panel2_ = nullptr;
    PaintBox* paint_box1_ = nullptr;
    QScrollBar* scroll_bar1_ = nullptr;
    QScrollBar* scroll_bar2_ = nullptr;
    QFrame* panel3_ = nullptr;
    QLabel* fuss_ = nullptr;
    QLabel* zwi_fuss_ = nullptr;
    QLabel* punkt_pos_ = nullptr;
    std::map<QString, SpeedButton*> buttons_;
    SpeedButtonGroup tool_group_;
    std::vector<ToolWindow*> tool_windows_;
    QMenu* o_menu_ = nullptr;
    QAction* koord_ausgeben_ = nullptr;
    QAction* hilfs_ausgeben_ = nullptr;
    QRect last_shown_; // the part of the surface the plot box showed last
    bool frame_fitted_ = false;
    bool quit_confirmed_ = false;
    bool background_pressed_ = false;
    bool end_button_pressing_ = false; // Esc shows the end button pressed
    WheelNotches wheel_;
};

} // namespace kx
