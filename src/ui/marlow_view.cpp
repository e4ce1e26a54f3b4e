#include "ui/marlow_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>

#include "dialogs/marlow.h"
#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

using Parameter = Marlow_Dialog::Parameter;
constexpr int Parameter_Count = Marlow_Dialog::Parameter_Count;

// Object names of each parameter's value label and bar, in the order of Parameter.
constexpr std::array<const char*, Parameter_Count> Label_Names{"Xc", "Xt", "D", "Yc", "Yt", "Angle"};
constexpr std::array<const char*, Parameter_Count> Bar_Names{"Xc_Bar", "Xt_Bar", "D_Bar",
                                                             "Yc_Bar", "Yt_Bar", "Angle_Bar"};

class Marlow_View : public Dialog_View {
 public:
  Marlow_View(Marlow_Dialog& logic, QWidget* parent) : Dialog_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });
    name_label_ = Name_Label("Name_Label");

    // Thickness (Xc, Xt, D) on the left, camber, reflex and the angle on the right.
    auto* parameters = new QGridLayout;
    for (int k = 0; k < Parameter_Count; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const auto p = static_cast<Parameter>(k);
      const auto caption = Marlow_Dialog::Controls[i].Caption;
      values_[i] = Shown_Value_Label(Label_Names[i], Twips(855));
      bars_[i] = Bar(Bar_Names[i], Qt::Horizontal, [this, p](int v) { logic_.Bar_Change(p, v); });
      const int row = 2 * (k % 3);
      const int column = 3 * (k / 3);
      parameters->addWidget(new QLabel(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))),
                            row, column);
      parameters->addWidget(values_[i], row, column + 1);
      parameters->addWidget(bars_[i], row + 1, column, 1, 2);
    }
    parameters->setColumnMinimumWidth(2, Twips(360));
    parameters->setColumnStretch(0, 1);
    parameters->setColumnStretch(3, 1);

    auto* design = new QGroupBox;
    auto* design_grid = new QGridLayout(design);
    design_cl_ = Shown_Value_Label("Design_Cl", Twips(855));
    design_cm_ = Shown_Value_Label("Design_Cm", Twips(855));
    design_grid->addWidget(new QLabel("Design Lift Coefficient:"), 0, 0);
    design_grid->addWidget(design_cl_, 0, 1);
    design_grid->addWidget(new QLabel("Design Pitch Moment:"), 0, 3);
    design_grid->addWidget(design_cm_, 0, 4);
    design_grid->setColumnStretch(2, 1);
    design_grid->setColumnStretch(5, 1);

    QHBoxLayout* buttons = Ok_Cancel_Row([this] { logic_.OK_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(name_label_);
    layout->addLayout(parameters);
    layout->addWidget(design);
    layout->addLayout(buttons);
    setMinimumWidth(Twips(8400));

    Show_State();
    Place_Dialog(*this, 80);
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  // Shows the logic's state and the preview it drew on the main picture.
  void Show_State() override {
    name_label_->setText(Q(logic_.Name_Label()));
    for (int k = 0; k < Parameter_Count; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const auto p = static_cast<Parameter>(k);
      values_[i]->setText(Q(logic_.Label(p)));
      Show_Bar(bars_[i], logic_.Bar(p));
    }
    design_cl_->setText(Q(logic_.Design_Cl()));
    design_cm_->setText(Q(logic_.Design_Cm()));
  }

  Marlow_Dialog& logic_;
  QLabel* name_label_ = nullptr;
  std::array<QLabel*, Parameter_Count> values_{};
  std::array<QScrollBar*, Parameter_Count> bars_{};
  QLabel* design_cl_ = nullptr;
  QLabel* design_cm_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Marlow_View(Marlow_Dialog& logic, QWidget* parent) {
  return std::make_unique<Marlow_View>(logic, parent);
}

}  // namespace corvane::ui
