#include "ui/naca_4_5_view.h"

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

#include "dialogs/naca_4_5.h"
#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

class Naca_4_5_View : public Dialog_View {
 public:
  Naca_4_5_View(Naca_4_5_Dialog& logic, QWidget* parent) : Dialog_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });

    name_label_ = Name_Label("Name_Label");

    // The families: "4 Digit" on its own, the five mean lines under "5 Digit".
    types_ = new QButtonGroup(this);
    auto* five_digit = new QGroupBox("5 Digit");
    auto* five_digit_row = new QHBoxLayout(five_digit);
    auto* type_row = new QHBoxLayout;
    for (int k = 0; k < Naca_4_5_Dialog::Type_Count; ++k) {
      const auto caption = Naca_4_5_Dialog::Type_Options[static_cast<std::size_t>(k)].Caption;
      auto* option = new QRadioButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
      types_->addButton(option, k);
      if (k == 0) {
        type_row->addWidget(option);
      } else {
        five_digit_row->addWidget(option);
      }
    }
    type_row->addSpacing(12);
    type_row->addWidget(five_digit, 1);
    connect(types_, &QButtonGroup::idClicked, this, [this](int id) { Forward([&] { logic_.Type_Click(id); }); });

    thickness_ = Value_Label("Thickness", [this] { logic_.Thickness_Click(); }, 855);
    max_mean_ = Value_Label("MaxMean", [this] { logic_.MaxMean_Click(); }, 855);
    max_mean_position_ = Value_Label("MaxMeanPosition", [this] { logic_.MaxMeanPosition_Click(); }, 855);
    thickness_bar_ = Bar("Thickness_Bar", Qt::Horizontal, [this](int v) { logic_.Thickness_Bar_Change(v); });
    max_mean_bar_ = Bar("MaxMean_Bar", Qt::Horizontal, [this](int v) { logic_.MaxMean_Bar_Change(v); });
    max_mean_pos_bar_ = Bar("MaxMeanPos_Bar", Qt::Horizontal, [this](int v) { logic_.MaxMeanPos_Bar_Change(v); });

    auto* thickness_grid = new QGridLayout;
    Add_Value_Row(thickness_grid, 0, "Maximum thickness:", thickness_, thickness_bar_);

    auto* camber = new QGroupBox("4 Digit Mean Camber Line");
    auto* camber_grid = new QGridLayout(camber);
    Add_Value_Row(camber_grid, 0, "Maximum displacement:", max_mean_, max_mean_bar_);
    Add_Value_Row(camber_grid, 2, "Chordwise position of the mean line maximum:", max_mean_position_,
                  max_mean_pos_bar_);

    QHBoxLayout* buttons = Ok_Cancel_Row([this] { logic_.OK_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(name_label_);
    layout->addLayout(type_row);
    layout->addLayout(thickness_grid);
    layout->addWidget(camber);
    layout->addLayout(buttons);
    setMinimumWidth(Twips(7200));

    Show_State();
    Place_Dialog(*this, 80);
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  static void Add_Value_Row(QGridLayout* grid, int row, const char* caption, QLabel* value, QScrollBar* bar) {
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(value, row, 1);
    grid->addWidget(new QLabel("Percent of chord"), row, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(bar, row + 1, 0, 1, 4);
  }

  // Shows the logic's state and the preview it drew on the main picture.
  void Show_State() override {
    name_label_->setText(Q(logic_.Name_Label()));
    thickness_->setText(Q(logic_.Thickness()));
    max_mean_->setText(Q(logic_.MaxMean()));
    max_mean_position_->setText(Q(logic_.MaxMeanPosition()));
    Show_Bar(thickness_bar_, logic_.Thickness_Bar(), true);
    Show_Bar(max_mean_bar_, logic_.MaxMean_Bar(), logic_.MaxMean_Bar_Enabled());
    Show_Bar(max_mean_pos_bar_, logic_.MaxMeanPos_Bar(), logic_.MaxMeanPos_Bar_Enabled());
    if (QAbstractButton* option = types_->button(logic_.Type_Selected())) {
      const QSignalBlocker block(option);
      option->setChecked(true);
    }
  }

  Naca_4_5_Dialog& logic_;
  QLabel* name_label_ = nullptr;
  QButtonGroup* types_ = nullptr;
  Clickable_Label* thickness_ = nullptr;
  Clickable_Label* max_mean_ = nullptr;
  Clickable_Label* max_mean_position_ = nullptr;
  QScrollBar* thickness_bar_ = nullptr;
  QScrollBar* max_mean_bar_ = nullptr;
  QScrollBar* max_mean_pos_bar_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Naca_4_5_View(Naca_4_5_Dialog& logic, QWidget* parent) {
  return std::make_unique<Naca_4_5_View>(logic, parent);
}

}  // namespace corvane::ui
