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

#include "dialogs/naca_6_7.h"
#include "ui/dialog_support.h"
#include "ui/mean_line_frames_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

constexpr int Six_Series_Families = 7;  // the options before the two fixed sections

class Naca_6_7_View : public Mean_Line_Frames_View<Naca_6_7_Dialog> {
 public:
  Naca_6_7_View(Naca_6_7_Dialog& logic, QWidget* parent) : Mean_Line_Frames_View(logic, parent), logic_(logic) {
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
    QHBoxLayout* mean_line_row =
        Mean_Line_Row(new QGroupBox("Design Lift Coefficient"), new QGroupBox("Mean Line Designation "));
    QGroupBox* theory = Theory_Box();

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

  // Shows the logic's state and the preview it drew on the main picture.
  void Show_State() override {
    name_label_->setText(Q(logic_.Name_Label()));
    thickness_->setText(Q(logic_.Thickness()));
    Show_Bar(thickness_bar_, logic_.Thickness_Bar());
    Show_Mean_Lines();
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
};

}  // namespace

std::unique_ptr<QDialog> Make_Naca_6_7_View(Naca_6_7_Dialog& logic, QWidget* parent) {
  return std::make_unique<Naca_6_7_View>(logic, parent);
}

}  // namespace corvane::ui
