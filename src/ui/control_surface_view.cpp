#include "ui/control_surface_view.h"

#include <QAbstractButton>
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

#include "dialogs/control_surface.h"
#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

class Control_Surface_View : public Dialog_View {
 public:
  Control_Surface_View(Control_Surface_Dialog& logic, QWidget* parent) : Dialog_View(logic, parent), logic_(logic) {
    QMenuBar* menu = Help_Menu([this] { logic_.mnuHelp_Click(); });

    // "Hinge Type": the options in their groups, the simple flap on its own.
    types_ = new QButtonGroup(this);
    auto* type_box = new QGroupBox("Hinge Type");
    auto* type_row = new QHBoxLayout(type_box);
    QVBoxLayout* group_column = nullptr;
    std::string_view group;
    for (int type = 1; type <= Control_Surface_Dialog::Type_Count; ++type) {
      const auto& option = Control_Surface_Dialog::Type_Options[static_cast<std::size_t>(type - 1)];
      auto* button = new QRadioButton(Text(option.Caption));
      button->setObjectName(QString("Type_%1").arg(type));
      types_->addButton(button, type);
      if (option.Group.empty()) {
        type_row->addWidget(button, 0, Qt::AlignVCenter);
        continue;
      }
      if (group_column == nullptr || option.Group != group) {
        auto* group_box = new QGroupBox(Text(option.Group));
        group_column = new QVBoxLayout(group_box);
        type_row->addWidget(group_box);
        group = option.Group;
      }
      group_column->addWidget(button);
    }
    connect(types_, &QButtonGroup::idClicked, this, [this](int id) { Forward([&] { logic_.Type_Click(id); }); });

    // "Hinge Location": x/c, y/c and the front break point, each a value over its slider.
    hinge_xc_ = Value_Label("Hinge_Xc", [this] { logic_.Hinge_Xc_Click(); }, 900);
    hinge_yc_ = Value_Label("Hinge_Yc", [this] { logic_.Hinge_Yc_Click(); }, 900);
    break_point_xc_ = Value_Label("BreakPoint_Xc", [this] { logic_.BreakPoint_Xc_Click(); }, 900);
    hinge_x_bar_ = Bar("Hinge_X_Bar", Qt::Horizontal, [this](int v) { logic_.Hinge_X_Bar_Change(v); });
    hinge_y_bar_ = Bar("Hinge_Y_Bar", Qt::Horizontal, [this](int v) { logic_.Hinge_Y_Bar_Change(v); });
    break_point_bar_ = Bar("BreakPoint_X_Bar", Qt::Horizontal, [this](int v) { logic_.BreakPoint_X_Bar_Change(v); });
    hinge_y_caption_ = new QLabel("y/c =");
    break_point_caption_ = new QLabel("front break point location: x/c = ");
    auto* location_box = new QGroupBox("Hinge Location");
    auto* location = new QGridLayout(location_box);
    location->addWidget(new QLabel("x/c ="), 0, 0, Qt::AlignRight);
    location->addWidget(hinge_xc_, 0, 1);
    location->addWidget(hinge_x_bar_, 1, 0, 1, 3);
    location->addWidget(hinge_y_caption_, 2, 0, Qt::AlignRight);
    location->addWidget(hinge_yc_, 2, 1);
    location->addWidget(hinge_y_bar_, 3, 0, 1, 3);
    location->addWidget(break_point_caption_, 4, 0, Qt::AlignRight);
    location->addWidget(break_point_xc_, 4, 1);
    location->addWidget(break_point_bar_, 5, 0, 1, 3);
    location->setColumnStretch(2, 1);

    // The deflection: the value above "Degrees" beside the vertical slider; the thumb up
    // raises the trailing edge.
    angle_ = Shown_Value_Label("Angle", Twips(700));
    angle_bar_ = Bar("Rotation_Angle_Bar", Qt::Vertical, [this](int v) { logic_.Rotation_Angle_Bar_Change(v); });
    angle_bar_->setMinimumHeight(Twips(2400));
    auto* angle_text = new QVBoxLayout;
    angle_text->addStretch(1);
    angle_text->addWidget(angle_);
    angle_text->addWidget(new QLabel("Degrees"), 0, Qt::AlignHCenter);
    angle_text->addStretch(1);
    auto* angle_column = new QHBoxLayout;
    angle_column->addLayout(angle_text);
    angle_column->addWidget(angle_bar_);

    auto* left = new QVBoxLayout;
    left->addWidget(type_box);
    left->addWidget(location_box);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(angle_column);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(body);
    layout->addLayout(Ok_Cancel_Row([this] { logic_.OK_Click(); }));
    // The window keeps the size of what it shows: it shrinks again when a type hides the
    // hinge-height or break-point controls.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Show_State();
    Place_Dialog(*this, 80);
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  void Show_State() override {
    hinge_xc_->setText(Q(logic_.Hinge_Xc()));
    hinge_yc_->setText(Q(logic_.Hinge_Yc()));
    break_point_xc_->setText(Q(logic_.BreakPoint_Xc()));
    angle_->setText(Q(logic_.Angle()));
    const bool height = logic_.Hinge_Y_Visible();
    const bool break_point = logic_.BreakPoint_Visible();
    Show_Bar(hinge_x_bar_, logic_.Hinge_X_Bar());
    Show_Bar(hinge_y_bar_, logic_.Hinge_Y_Bar(), height);
    Show_Bar(break_point_bar_, logic_.BreakPoint_X_Bar(), break_point);
    Show_Bar(angle_bar_, logic_.Rotation_Angle_Bar());
    for (QWidget* w : {static_cast<QWidget*>(hinge_y_caption_), static_cast<QWidget*>(hinge_yc_),
                       static_cast<QWidget*>(hinge_y_bar_)}) {
      w->setVisible(height);
    }
    for (QWidget* w : {static_cast<QWidget*>(break_point_caption_), static_cast<QWidget*>(break_point_xc_),
                       static_cast<QWidget*>(break_point_bar_)}) {
      w->setVisible(break_point);
    }
    if (QAbstractButton* option = types_->button(logic_.Type_Selected())) {
      const QSignalBlocker block(option);
      option->setChecked(true);
    }
  }

  Control_Surface_Dialog& logic_;
  QButtonGroup* types_ = nullptr;
  Clickable_Label* hinge_xc_ = nullptr;
  Clickable_Label* hinge_yc_ = nullptr;
  Clickable_Label* break_point_xc_ = nullptr;
  QLabel* angle_ = nullptr;
  QLabel* hinge_y_caption_ = nullptr;
  QLabel* break_point_caption_ = nullptr;
  QScrollBar* hinge_x_bar_ = nullptr;
  QScrollBar* hinge_y_bar_ = nullptr;
  QScrollBar* break_point_bar_ = nullptr;
  QScrollBar* angle_bar_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Control_Surface_View(Control_Surface_Dialog& logic, QWidget* parent) {
  return std::make_unique<Control_Surface_View>(logic, parent);
}

}  // namespace corvane::ui
