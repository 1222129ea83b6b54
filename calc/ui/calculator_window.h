#pragma once
// TForm4, the calculator " Rechenknecht": a term is calculated with x = 1,
// the result can be added to and taken from a one-number memory, and a click
// on the angle label switches between degrees and radians.

#include "calc/expr_tree.h"
#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/tool_window.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QMessageBox;

namespace kx {

class SpeedButton;
class PlotHost;

// The fields of the program's state the calculator reads and changes.
struct CalculatorFields {
    bool& angle_in_radians;
    std::string& memory; // Windows-1252, as the state keeps texts
    std::string& term;
};

// Where the programs' calculators place their controls, and what the close
// button reads.
struct CalculatorLook {
    QRect term1{12, 22, 221, 21};
    QRect ergebnis1{112, 51, 121, 21};
    QPoint label4{16, 54};
    QString close_caption = QString::fromUtf8("schli&eßen");
    QRect close_place{131, 88, 79, 25};
    QRect ok_place{210, 88, 79, 25};
    bool green_plus = false; // M+ in green
    // Push buttons keep the look they are made with; speed buttons are
    // raised when the window shows.
    DialogButtonKind buttons = DialogButtonKind::Speed;
};

class CalculatorWindow : public ToolWindow {
    Q_OBJECT
  public:
    CalculatorWindow(const WindowOutline& definition, CalculatorFields fields, PlotHost& host,
                     QWidget* parent, Dialect dialect, const CalculatorLook& look = {});

    // Handlers.
    void berechnen();
    void plus() { change_memory(1); }
    void minus() { change_memory(-1); }
    void recall();
    void s_nameClick();
    void zurueck() { close(); }
    void aktiv();
    void inaktiv();

    // The controls, built first if the window has not been shown yet.
    QLineEdit* term1();
    QLineEdit* ergebnis1();
    QLabel* s_name();
    // The "Termfehler" box, shown modally when a term cannot be parsed; built
    // when first asked for (its icon costs more than the rest of the window).
    QMessageBox* term_error_box();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void window_activated() override { aktiv(); }
    void window_deactivated() override { inaktiv(); }
    void closeEvent(QCloseEvent* event) override;

  private:
    void create_controls(const CalculatorLook& look);
    void fit_result_label(QPoint place);
    QAbstractButton* create_button(const char* name, const QString& caption, const QString& hint,
                                   const QRect& place, DialogButtonKind kind);
    void change_memory(int sign);
    void show_angle_unit();
    void keep_term();
    static bool own_key(int key);
    static bool takes_own_key(QEvent* event);
    bool key_down(int key);
    bool filter_typed_key(QKeyEvent* event);

    CalculatorFields fields_;
    PlotHost& host_;
    Dialect dialect_;
    QPoint label4_place_;
    QLineEdit* term1_ = nullptr;
    QLineEdit* ergebnis1_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* s_name_ = nullptr;
    std::vector<SpeedButton*> buttons_;
    QMessageBox* term_error_box_ = nullptr;
};

} // namespace kx
