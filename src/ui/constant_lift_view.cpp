#include "ui/constant_lift_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/dialog_support.h"
#include "ui/flight_dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

class Constant_Lift_View : public Flight_Dialog_View<Constant_Lift_Dialog> {
 public:
  Constant_Lift_View(Constant_Lift_Dialog& logic, QWidget* parent) : Flight_Dialog_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });

    // "Minimum Velocity" and "Maximum Velocity"
    min_bar_ = Bar("MinVelocity_Bar", Qt::Horizontal, [this](int v) { logic_.MinVelocity_Bar_Change(v); });
    minimum_v_ = Value_Label("Minimum_V", [this] { logic_.Minimum_V_Click(); }, Label_Width);
    minimum_mph_ = Value_Label("Minimum_MPH", [this] { logic_.Minimum_MPH_Click(); }, Label_Width);
    reynolds_low_ = Shown_Value_Label("ReynoldsLow", Twips(Label_Width));
    mach_low_ = Shown_Value_Label("MachNumberLow", Twips(Label_Width));
    max_bar_ = Bar("MaxVelocity_Bar", Qt::Horizontal, [this](int v) { logic_.MaxVelocity_Bar_Change(v); });
    maximum_v_ = Value_Label("Maximum_V", [this] { logic_.Maximum_V_Click(); }, Label_Width);
    maximum_mph_ = Value_Label("Maximum_MPH", [this] { logic_.Maximum_MPH_Click(); }, Label_Width);
    reynolds_high_ = Shown_Value_Label("ReynoldsHigh", Twips(Label_Width));
    mach_high_ = Shown_Value_Label("MachNumberHigh", Twips(Label_Width));
    QGroupBox* minimum_box = Speed_Box("Minimum Velocity", min_bar_, minimum_v_, minimum_mph_, reynolds_low_, mach_low_);
    QGroupBox* maximum_box =
        Speed_Box("Maximum Velocity", max_bar_, maximum_v_, maximum_mph_, reynolds_high_, mach_high_);

    QHBoxLayout* buttons = Ok_Cancel_Row([this] { logic_.UpdateCalcs_Click(); }, "UpdateCalcs");

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(minimum_box);
    layout->addWidget(maximum_box);
    layout->addWidget(Chord_Box());
    layout->addWidget(Altitude_Box());
    layout->addLayout(buttons);
    setMinimumWidth(Twips(6600));

    Show_State();
    Place_Dialog(*this, 80);
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  // A speed frame: its bar, the speed in ft/s and mph, the Reynolds and the Mach number.
  static QGroupBox* Speed_Box(const char* title, QScrollBar* bar, QLabel* feet, QLabel* miles, QLabel* reynolds,
                              QLabel* mach) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    grid->addWidget(bar, 0, 0, 1, 5);
    grid->addWidget(new QLabel("Velocity"), 1, 0);
    grid->addWidget(feet, 1, 1);
    grid->addWidget(new QLabel("(ft/sec)"), 1, 2);
    grid->addWidget(miles, 1, 3);
    grid->addWidget(new QLabel("(miles/hour)"), 1, 4);
    grid->addWidget(new QLabel("Reynolds Number"), 2, 0);
    grid->addWidget(reynolds, 2, 1);
    grid->addWidget(new QLabel("Mach Number"), 3, 0);
    grid->addWidget(mach, 3, 1);
    grid->setColumnStretch(4, 1);
    return box;
  }

  void Show_State() override {
    Show_Bar(min_bar_, logic_.MinVelocity_Bar());
    Show_Bar(max_bar_, logic_.MaxVelocity_Bar());
    minimum_v_->setText(Q(logic_.Minimum_V()));
    minimum_mph_->setText(Q(logic_.Minimum_MPH()));
    reynolds_low_->setText(Q(logic_.ReynoldsLow()));
    mach_low_->setText(Q(logic_.MachNumberLow()));
    maximum_v_->setText(Q(logic_.Maximum_V()));
    maximum_mph_->setText(Q(logic_.Maximum_MPH()));
    reynolds_high_->setText(Q(logic_.ReynoldsHigh()));
    mach_high_->setText(Q(logic_.MachNumberHigh()));
    Show_Chord_And_Altitude();
  }

  Constant_Lift_Dialog& logic_;
  QScrollBar* min_bar_ = nullptr;
  QScrollBar* max_bar_ = nullptr;
  Clickable_Label* minimum_v_ = nullptr;
  Clickable_Label* minimum_mph_ = nullptr;
  QLabel* reynolds_low_ = nullptr;
  QLabel* mach_low_ = nullptr;
  Clickable_Label* maximum_v_ = nullptr;
  Clickable_Label* maximum_mph_ = nullptr;
  QLabel* reynolds_high_ = nullptr;
  QLabel* mach_high_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Constant_Lift_View(Constant_Lift_Dialog& logic, QWidget* parent) {
  return std::make_unique<Constant_Lift_View>(logic, parent);
}

}  // namespace corvane::ui
