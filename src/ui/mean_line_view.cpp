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
#include <array>

#include "generators/mean_line.h"
#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

constexpr int Mean_Line_Count = Mean_Line_Dialog::Mean_Lines;

class Mean_Line_View : public Dialog_View {
 public:
  Mean_Line_View(Mean_Line_Dialog& logic, QWidget* parent) : Dialog_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });

    name_label_ = new QLabel;
    name_label_->setObjectName("Name_Label");
    name_label_->setAlignment(Qt::AlignCenter);
    QFont name_font = name_label_->font();
    name_font.setBold(true);
    name_font.setPointSizeF(name_font.pointSizeF() * 1.4);
    name_label_->setFont(name_font);
    name_label_->setMinimumHeight(QFontMetrics(name_font).height());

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
    auto* lift_grid = new QGridLayout(lift_frame_);
    line_frame_ = new QGroupBox;
    auto* line_grid = new QGridLayout(line_frame_);
    for (int j = 1; j <= Mean_Line_Count; ++j) {
      const auto i = static_cast<std::size_t>(j);
      const QByteArray lift_name = "Design_Lift" + QByteArray::number(j);
      const QByteArray line_name = "MeanLine" + QByteArray::number(j);
      design_lift_[i] = Value_Label(lift_name.constData(), [this, j] { logic_.Design_Lift_Click(j); }, 855);
      design_lift_bar_[i] = Bar((lift_name + "_Bar").constData(), Qt::Horizontal,
                                [this, j](int v) { logic_.Design_Lift_Bar_Change(j, v); });
      mean_line_[i] = Value_Label(line_name.constData(), [this, j] { logic_.MeanLine_Click(j); }, 675);
      mean_line_bar_[i] = Bar((line_name + "_Bar").constData(), Qt::Horizontal,
                              [this, j](int v) { logic_.MeanLine_Bar_Change(j, v); });
      lift_grid->addWidget(new QLabel(QString::number(j)), j, 0);
      lift_grid->addWidget(design_lift_[i], j, 1);
      lift_grid->addWidget(design_lift_bar_[i], j, 2);
      line_grid->addWidget(new QLabel(QString::number(j)), j, 0);
      line_grid->addWidget(mean_line_[i], j, 1);
      line_grid->addWidget(mean_line_bar_[i], j, 2);
    }
    lift_grid->setColumnStretch(2, 1);
    line_grid->setColumnStretch(2, 1);
    // Wide enough for the captions of both mean-line types, so that switching the type does
    // not move the bars.
    const QFontMetrics caption(lift_frame_->font());
    lift_frame_->setMinimumWidth(caption.horizontalAdvance("Design Lift Coefficient") + Twips(1600));
    line_frame_->setMinimumWidth(caption.horizontalAdvance("Chordwide Postion Of Maximum") + Twips(300));
    auto* bars_row = new QHBoxLayout;
    bars_row->addWidget(lift_frame_, 3);
    bars_row->addWidget(line_frame_, 2);

    auto* theory = new QGroupBox("Theodorsen Mean Line Theory");
    auto* theory_grid = new QGridLayout(theory);
    theoretical_cl_ = Result_Label("Theoretical_Cl");
    theoretical_cm_ = Result_Label("Theoretical_Cm");
    design_zero_lift_ = Result_Label("Design_Zero_Lift");
    theory_grid->addWidget(new QLabel("\"Ideal\" Lift Coefficient:"), 0, 0);
    theory_grid->addWidget(theoretical_cl_, 0, 1);
    theory_grid->addWidget(new QLabel("\"Ideal\" Pitch Moment:"), 1, 0);
    theory_grid->addWidget(theoretical_cm_, 1, 1);
    theory_grid->addWidget(new QLabel("Angle of Zero Lift:"), 2, 0);
    theory_grid->addWidget(design_zero_lift_, 2, 1);
    theory_grid->setColumnStretch(2, 1);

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

  static QLabel* Result_Label(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(Twips(855));
    return label;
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
    for (int j = 1; j <= Mean_Line_Count; ++j) {
      const auto i = static_cast<std::size_t>(j);
      design_lift_[i]->setText(Q(logic_.Design_Lift(j)));
      mean_line_[i]->setText(Q(logic_.MeanLine(j)));
      design_lift_[i]->setEnabled(settings);
      mean_line_[i]->setEnabled(settings);
      Show_Bar(design_lift_bar_[i], logic_.Design_Lift_Bar(j), settings);
      Show_Bar(mean_line_bar_[i], logic_.MeanLine_Bar(j), settings);
    }
    theoretical_cl_->setText(Q(logic_.Theoretical_Cl()));
    theoretical_cm_->setText(Q(logic_.Theoretical_Cm()));
    design_zero_lift_->setText(Q(logic_.Design_Zero_Lift()));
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
  std::array<Clickable_Label*, Mean_Line_Count + 1> design_lift_{};
  std::array<QScrollBar*, Mean_Line_Count + 1> design_lift_bar_{};
  std::array<Clickable_Label*, Mean_Line_Count + 1> mean_line_{};
  std::array<QScrollBar*, Mean_Line_Count + 1> mean_line_bar_{};
  QLabel* theoretical_cl_ = nullptr;
  QLabel* theoretical_cm_ = nullptr;
  QLabel* design_zero_lift_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Mean_Line_View(Mean_Line_Dialog& logic, QWidget* parent) {
  return std::make_unique<Mean_Line_View>(logic, parent);
}

}  // namespace corvane::ui
