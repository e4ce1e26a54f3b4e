#include "ui/reynolds_number_view.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

#include "ui/dialog_support.h"
#include "ui/flight_dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

class Reynolds_Number_View : public Flight_Dialog_View<Reynolds_Number_Dialog> {
 public:
  Reynolds_Number_View(Reynolds_Number_Dialog& logic, QWidget* parent) : Flight_Dialog_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });

    // "Reynolds Number/ Free Stream Velocity"
    reynolds_option_ = new QRadioButton("Reynolds Number");
    velocity_option_ = new QRadioButton("Free Stream Velocity");
    reynolds_option_->setObjectName("Reynolds_Number_Calculation");
    velocity_option_->setObjectName("Velocity_Calculation");
    auto* options = new QButtonGroup(this);
    options->addButton(reynolds_option_);
    options->addButton(velocity_option_);
    connect(reynolds_option_, &QRadioButton::clicked, this,
            [this] { Forward([this] { logic_.Reynolds_Number_Calculation_Click(); }); });
    connect(velocity_option_, &QRadioButton::clicked, this,
            [this] { Forward([this] { logic_.Velocity_Calculation_Click(); }); });
    number_bar_ = Bar("Number_Bar", Qt::Horizontal, [this](int v) { logic_.Number_Bar_Change(v); });
    reynold_ = Value_Label("Reynold", [this] { logic_.Reynold_Click(); }, Label_Width);
    free_stream_velocity_ =
        Value_Label("Free_Stream_Velocity", [this] { logic_.Free_Stream_Velocity_Click(); }, Label_Width);
    mph_ = Value_Label("MPH", [this] { logic_.MPH_Click(); }, Label_Width);
    mach_number_ = Plain_Label("MachNumber");

    auto* number_box = new QGroupBox("Reynolds Number/ Free Stream Velocity");
    auto* number_grid = new QGridLayout(number_box);
    auto* option_row = new QHBoxLayout;
    option_row->addWidget(reynolds_option_);
    option_row->addWidget(velocity_option_);
    option_row->addStretch(1);
    number_grid->addLayout(option_row, 0, 0, 1, 5);
    number_grid->addWidget(number_bar_, 1, 0, 1, 5);
    number_grid->addWidget(new QLabel("Reynolds Number"), 2, 0);
    number_grid->addWidget(reynold_, 2, 1);
    number_grid->addWidget(new QLabel("Free Stream Velocity"), 3, 0);
    number_grid->addWidget(free_stream_velocity_, 3, 1);
    number_grid->addWidget(new QLabel("(ft/sec)"), 3, 2);
    number_grid->addWidget(mph_, 3, 3);
    number_grid->addWidget(new QLabel("(mph)"), 3, 4);
    number_grid->addWidget(new QLabel("Mach Number"), 4, 0);
    number_grid->addWidget(mach_number_, 4, 1);
    number_grid->setColumnStretch(4, 1);

    // OK may also end as a Cancel (the low-Reynolds question answered No).
    QHBoxLayout* buttons = Ok_Cancel_Row([this] { logic_.UpdateCalcs_Click(); }, "UpdateCalcs");

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(number_box);
    layout->addWidget(Chord_Box());
    layout->addWidget(Altitude_Box());
    layout->addLayout(buttons);
    setMinimumWidth(Twips(6600));

    Show_State();
    Place_Dialog(*this, 80);
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  static QLabel* Plain_Label(const char* name) { return Shown_Value_Label(name, Twips(Label_Width)); }

  void Show_State() override {
    {
      const QSignalBlocker block_reynolds(reynolds_option_);
      const QSignalBlocker block_velocity(velocity_option_);
      reynolds_option_->setChecked(logic_.Reynolds_Number_Calculation());
      velocity_option_->setChecked(logic_.Velocity_Calculation());
    }
    Show_Bar(number_bar_, logic_.Number_Bar());
    reynold_->setText(Q(logic_.Reynold()));
    free_stream_velocity_->setText(Q(logic_.Free_Stream_Velocity()));
    mph_->setText(Q(logic_.MPH()));
    mach_number_->setText(Q(logic_.MachNumber()));
    Show_Chord_And_Altitude();
  }

  Reynolds_Number_Dialog& logic_;
  QRadioButton* reynolds_option_ = nullptr;
  QRadioButton* velocity_option_ = nullptr;
  QScrollBar* number_bar_ = nullptr;
  Clickable_Label* reynold_ = nullptr;
  Clickable_Label* free_stream_velocity_ = nullptr;
  Clickable_Label* mph_ = nullptr;
  QLabel* mach_number_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Reynolds_Number_View(Reynolds_Number_Dialog& logic, QWidget* parent) {
  return std::make_unique<Reynolds_Number_View>(logic, parent);
}

}  // namespace corvane::ui
