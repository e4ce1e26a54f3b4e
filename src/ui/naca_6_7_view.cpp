#include "ui/naca_6_7_view.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "generators/naca_6_7.h"
#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

constexpr int Mean_Line_Count = Naca_6_7_Dialog::Mean_Lines;
constexpr int Six_Series_Families = 7;  // the options before the two fixed sections

class Naca_6_7_View : public Dialog_View {
 public:
  Naca_6_7_View(Naca_6_7_Dialog& logic, QWidget* parent) : Dialog_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });

    name_label_ = Name_Label("Name_Label");

    // The nine families, in two rows: the 6-series thickness forms, then the fixed sections.
    families_ = new QButtonGroup(this);
    auto* designation = new QGroupBox("Airfoil Designation");
    auto* family_grid = new QGridLayout(designation);
    for (int k = 0; k < Naca_6_7_Dialog::Family_Count; ++k) {
      const auto caption = Naca_6_7_Dialog::Families[static_cast<std::size_t>(k)].Caption;
      auto* option = new QRadioButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
      families_->addButton(option, k);
      if (k < Six_Series_Families) {
        family_grid->addWidget(option, 0, k);
      } else {
        family_grid->addWidget(option, 1, 2 * (k - Six_Series_Families), 1, 2);
      }
    }
    connect(families_, &QButtonGroup::idClicked, this, [this](int id) { Forward([&] { logic_.Family_Click(id); }); });

    thickness_ = Value_Label("Thickness", [this] { logic_.Thickness_Click(); }, 855);
    thickness_bar_ = Bar("Thickness_Bar", Qt::Horizontal, [this](int v) { logic_.Thickness_Bar_Change(v); });
    auto* thickness_grid = new QGridLayout;
    thickness_grid->addWidget(new QLabel("Maximum thickness:"), 0, 0);
    thickness_grid->addWidget(thickness_, 0, 1);
    thickness_grid->addWidget(new QLabel("Percent Of Chord"), 0, 2);
    thickness_grid->setColumnStretch(3, 1);
    thickness_grid->addWidget(thickness_bar_, 1, 0, 1, 4);

    // One row per mean line: its design lift coefficient beside its a value.
    auto* lift_frame = new QGroupBox("Design Lift Coefficient");
    auto* lift_grid = new QGridLayout(lift_frame);
    auto* line_frame = new QGroupBox("Mean Line Designation ");
    auto* line_grid = new QGridLayout(line_frame);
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
    auto* mean_line_row = new QHBoxLayout;
    mean_line_row->addWidget(lift_frame, 3);
    mean_line_row->addWidget(line_frame, 2);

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
    layout->addWidget(designation);
    layout->addLayout(thickness_grid);
    layout->addLayout(mean_line_row);
    layout->addWidget(theory);
    layout->addLayout(buttons);
    setMinimumWidth(Twips(7800));

    Show_State();
    Place_Dialog(*this, 80);
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  static QLabel* Result_Label(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(Twips(855));
    return label;
  }

  // Shows the logic's state and the preview it drew on the main picture.
  void Show_State() override {
    name_label_->setText(Q(logic_.Name_Label()));
    thickness_->setText(Q(logic_.Thickness()));
    Show_Bar(thickness_bar_, logic_.Thickness_Bar());
    for (int j = 1; j <= Mean_Line_Count; ++j) {
      const auto i = static_cast<std::size_t>(j);
      design_lift_[i]->setText(Q(logic_.Design_Lift(j)));
      mean_line_[i]->setText(Q(logic_.MeanLine(j)));
      Show_Bar(design_lift_bar_[i], logic_.Design_Lift_Bar(j));
      Show_Bar(mean_line_bar_[i], logic_.MeanLine_Bar(j));
    }
    theoretical_cl_->setText(Q(logic_.Theoretical_Cl()));
    theoretical_cm_->setText(Q(logic_.Theoretical_Cm()));
    design_zero_lift_->setText(Q(logic_.Design_Zero_Lift()));
    if (QAbstractButton* option = families_->button(logic_.Family_Selected())) {
      const QSignalBlocker block(option);
      option->setChecked(true);
    }
  }

  Naca_6_7_Dialog& logic_;
  QLabel* name_label_ = nullptr;
  QButtonGroup* families_ = nullptr;
  Clickable_Label* thickness_ = nullptr;
  QScrollBar* thickness_bar_ = nullptr;
  std::array<Clickable_Label*, Mean_Line_Count + 1> design_lift_{};
  std::array<QScrollBar*, Mean_Line_Count + 1> design_lift_bar_{};
  std::array<Clickable_Label*, Mean_Line_Count + 1> mean_line_{};
  std::array<QScrollBar*, Mean_Line_Count + 1> mean_line_bar_{};
  QLabel* theoretical_cl_ = nullptr;
  QLabel* theoretical_cm_ = nullptr;
  QLabel* design_zero_lift_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Naca_6_7_View(Naca_6_7_Dialog& logic, QWidget* parent) {
  return std::make_unique<Naca_6_7_View>(logic, parent);
}

}  // namespace corvane::ui
