#include "ui/mean_line_view.h"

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

#include "dialogs/mean_line.h"
#include "ui/dialog_support.h"
#include "ui/mean_line_frames_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

class Mean_Line_View : public Mean_Line_Frames_View<Mean_Line_Dialog> {
 public:
  Mean_Line_View(Mean_Line_Dialog& logic, QWidget* parent) : Mean_Line_Frames_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });

    name_label_ = Name_Label("Name_Label");

    // What the new camber line is built on, and the kind of the added lines.
    current_airfoil_ = Option("Current_Airfoil", "Current Airfoil", [this] { logic_.Current_Airfoil_Click(); });
    thickness_only_ =
        Option("Thickness_Distribution", "Thickness Distribution", [this] { logic_.Thickness_Distribution_Click(); });
    auto* base = new QButtonGroup(this);
    base->addButton(current_airfoil_);
    base->addButton(thickness_only_);
    auto* base_column = new QVBoxLayout;
    base_column->addWidget(current_airfoil_);
    base_column->addWidget(thickness_only_);

    six_digit_ = Option("Six_Digit", "NACA 6 Digit", [this] { logic_.Six_Digit_Click(); });
    four_digit_ = Option("Four_Digit", "NACA 4 Digit", [this] { logic_.Four_Digit_Click(); });
    auto* types = new QButtonGroup(this);
    types->addButton(six_digit_);
    types->addButton(four_digit_);
    type_frame_ = new QGroupBox("Mean Line Type");
    auto* type_column = new QVBoxLayout(type_frame_);
    type_column->addWidget(six_digit_);
    type_column->addWidget(four_digit_);

    auto* choice_row = new QHBoxLayout;
    choice_row->addLayout(base_column);
    choice_row->addStretch(1);
    choice_row->addWidget(type_frame_);

    // One row per added line: its lift (or camber) beside its a value (or position).
    lift_frame_ = new QGroupBox;
    line_frame_ = new QGroupBox;
    QHBoxLayout* bars_row = Mean_Line_Row(lift_frame_, line_frame_);
    // Wide enough for the captions of both mean-line types, so that switching the type does
    // not move the bars.
    const QFontMetrics caption(lift_frame_->font());
    lift_frame_->setMinimumWidth(caption.horizontalAdvance("Design Lift Coefficient") + Twips(1600));
    line_frame_->setMinimumWidth(caption.horizontalAdvance("Chordwide Postion Of Maximum") + Twips(300));

    QGroupBox* theory = Theory_Box();

    QHBoxLayout* buttons = Ok_Cancel_Row([this] { logic_.OK_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(name_label_);
    layout->addLayout(choice_row);
    layout->addLayout(bars_row);
    layout->addWidget(theory);
    layout->addLayout(buttons);
    setMinimumWidth(Twips(9000));
    ok_ = findChild<QPushButton*>("OK");

    Show_State();
    Place_Dialog(*this, 80);
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  QRadioButton* Option(const char* name, const char* caption, std::function<void()> on_click) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(name);
    connect(option, &QRadioButton::clicked, this, [this, on_click = std::move(on_click)] { Forward(on_click); });
    return option;
  }

  static void Check(QRadioButton* option, bool checked) {
    const QSignalBlocker block(option);
    option->setChecked(checked);
  }

  // Shows the logic's state and the preview it drew on the main picture.
  void Show_State() override {
    const bool settings = logic_.Settings_Enabled();
    name_label_->setText(Q(logic_.Name_Label()));
    Check(logic_.Base_Selected() == Mean_Line_Dialog::Base::Current_Airfoil ? current_airfoil_ : thickness_only_,
          true);
    Check(logic_.Six_Digit() ? six_digit_ : four_digit_, true);
    for (QRadioButton* option : {current_airfoil_, thickness_only_, six_digit_, four_digit_}) {
      option->setEnabled(settings);
    }
    lift_frame_->setTitle(Q(logic_.Design_Lift_Frame()));
    line_frame_->setTitle(Q(logic_.MeanLine_Frame()));
    Show_Mean_Lines(settings);
    if (ok_ != nullptr) ok_->setEnabled(logic_.OK_Enabled());
  }

  Mean_Line_Dialog& logic_;
  QLabel* name_label_ = nullptr;
  QRadioButton* current_airfoil_ = nullptr;
  QRadioButton* thickness_only_ = nullptr;
  QRadioButton* six_digit_ = nullptr;
  QRadioButton* four_digit_ = nullptr;
  QGroupBox* type_frame_ = nullptr;
  QGroupBox* lift_frame_ = nullptr;
  QGroupBox* line_frame_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Mean_Line_View(Mean_Line_Dialog& logic, QWidget* parent) {
  return std::make_unique<Mean_Line_View>(logic, parent);
}

}  // namespace corvane::ui
