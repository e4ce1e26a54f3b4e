#include "ui/coordinate_spacing_view.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/coordinate_spacing.h"
#include "ui/dialog_support.h"
#include "ui/dialog_view.h"

namespace corvane::ui {

namespace {

class Coordinate_Spacing_View : public Dialog_View {
 public:
  Coordinate_Spacing_View(Coordinate_Spacing_Dialog& logic, QWidget* parent)
      : Dialog_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });

    number_of_points_ = new QLabel;
    number_of_points_->setObjectName("NumberOfPoints");

    auto* uniform = new QGroupBox("Uniform Spacing");
    auto* option_row = new QHBoxLayout(uniform);
    options_ = new QButtonGroup(this);
    for (int k = 0; k < Coordinate_Spacing_Dialog::Option_Count; ++k) {
      auto* option = new QRadioButton(
          QString::number(Coordinate_Spacing_Dialog::Option_Points[static_cast<std::size_t>(k)]));
      options_->addButton(option, k);
      option_row->addWidget(option);
    }
    connect(options_, &QButtonGroup::idClicked, this, [this](int id) { Forward([&] { logic_.Option_Click(id); }); });

    auto* double_points = new QPushButton("Double the number of points");
    double_points->setObjectName("DoubleSurface");
    connect(double_points, &QPushButton::clicked, this, [this] { Forward([&] { logic_.DoubleSurface_Click(); }); });
    auto* double_row = new QHBoxLayout;
    double_row->addStretch(1);
    double_row->addWidget(double_points);
    double_row->addStretch(1);

    QHBoxLayout* buttons = Ok_Cancel_Row([this] { logic_.OK_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(number_of_points_);
    layout->addWidget(uniform);
    layout->addLayout(double_row);
    layout->addLayout(buttons);
    setMinimumWidth(Twips(5400));

    Show_State();
    Place_Dialog(*this, 80);
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  // Shows the logic's state and the new points it drew on the main picture.
  void Show_State() override {
    number_of_points_->setText(Q(logic_.NumberOfPoints()));
    // After doubling no option is selected, which an exclusive group does not allow.
    options_->setExclusive(false);
    for (QAbstractButton* option : options_->buttons()) {
      const QSignalBlocker block(option);
      option->setChecked(options_->id(option) == logic_.Option_Selected());
    }
    options_->setExclusive(true);
  }

  Coordinate_Spacing_Dialog& logic_;
  QLabel* number_of_points_ = nullptr;
  QButtonGroup* options_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Coordinate_Spacing_View(Coordinate_Spacing_Dialog& logic, QWidget* parent) {
  return std::make_unique<Coordinate_Spacing_View>(logic, parent);
}

}  // namespace corvane::ui
