#include "ui/angle_range_view.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/main_window.h"
#include "ui/painter_surface.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

constexpr int Chart_Width = 7200;  // twips
constexpr int Chart_Height = 4800;
constexpr int Label_Width = 900;

class Angle_Range_View : public Dialog_View {
 public:
  Angle_Range_View(Angle_Range_Dialog& logic, QWidget* parent)
      : Dialog_View(logic, parent), logic_(logic), picture_(Surface_Kind::Chart_Picture) {
    QMenuBar* menu = Help_Menu([this] { Forward([&] { logic_.mnuHelp_Click(); }); });

    // The chart box.
    picture_.Set_Font_Bold(false);
    chart_ = new Picture_Widget(picture_, this);
    chart_->setObjectName("Chart_Box");
    chart_->setFixedSize(Twips(Chart_Width), Twips(Chart_Height));

    // "Minimum and Maximum": the option buttons, the angle bar and its label.
    minimum_ = Option("Minimum", [this] { logic_.Minimum_Click(); });
    maximum_ = Option("Maximum", [this] { logic_.Maximum_Click(); });
    reset_ = Option("Reset", [this] { logic_.Reset_Click(); });
    auto* options = new QButtonGroup(this);
    for (QRadioButton* option : {minimum_, maximum_, reset_}) options->addButton(option);
    angle_bar_ = Bar("Angle_Bar", Qt::Horizontal, [this](int v) { logic_.Angle_Bar_Change(v); });
    angle_label_ = Value_Label("Angle_Label", [this] { logic_.Angle_Label_Click(); }, Label_Width);
    auto* ends_box = new QGroupBox("Minimum and Maximum");
    auto* ends_column = new QVBoxLayout(ends_box);
    auto* options_row = new QHBoxLayout;
    for (QRadioButton* option : {minimum_, maximum_, reset_}) options_row->addWidget(option);
    options_row->addStretch(1);
    auto* angle_row = new QHBoxLayout;
    angle_row->addWidget(angle_bar_, 1);
    angle_row->addWidget(angle_label_);
    angle_row->addWidget(new QLabel("(degrees)"));
    ends_column->addLayout(options_row);
    ends_column->addLayout(angle_row);

    // "Number": the number bar and the number of angles.
    number_bar_ = Bar("Number_Bar", Qt::Horizontal, [this](int v) { logic_.Number_Bar_Change(v); });
    number_label_ = Value_Label("Number_Label", [this] { logic_.Number_Label_Click(); }, Label_Width);
    auto* number_box = new QGroupBox("Number");
    auto* number_row = new QHBoxLayout(number_box);
    number_row->addWidget(number_bar_, 1);
    number_row->addWidget(number_label_);
    number_row->addWidget(new QLabel("(angles)"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(chart_, 0, Qt::AlignHCenter);
    layout->addWidget(ends_box);
    layout->addWidget(number_box);
    layout->addLayout(Ok_Row([this] { logic_.OK_Click(); }));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Show_State();
    Place_Dialog(*this, Angle_Range_Dialog::Offset_Twips);
    // The chart box has its size: the chart is drawn on it.
    picture_.Resize(Twips(Chart_Width), Twips(Chart_Height));
    Forward([this] { logic_.Chart_Box_Resize(picture_); });
  }

  ~Angle_Range_View() override {
    logic_.Form_Unload();
    delete chart_;  // before the picture it shows
  }

 private:
  void Cancel_Event() override { logic_.Form_Unload(); }

  QRadioButton* Option(const char* caption, std::function<void()> on_click) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(caption);
    connect(option, &QRadioButton::clicked, this, [this, on_click = std::move(on_click)] { Forward(on_click); });
    return option;
  }

  void Show_State() override {
    {
      const QSignalBlocker block_minimum(minimum_);
      const QSignalBlocker block_maximum(maximum_);
      (logic_.Minimum() ? minimum_ : maximum_)->setChecked(true);
    }
    for (QRadioButton* option : {minimum_, maximum_, reset_}) option->setEnabled(logic_.Options_Enabled());
    Show_Bar(angle_bar_, logic_.Angle_Bar(), logic_.Angle_Bar_Enabled());
    angle_label_->setText(Q(logic_.Angle_Label()));
    angle_label_->setEnabled(logic_.Angle_Bar_Enabled());
    Show_Bar(number_bar_, logic_.Number_Bar());
    number_label_->setText(Q(logic_.Number_Label()));
    chart_->update();
  }

  Angle_Range_Dialog& logic_;
  Image_Surface picture_;
  Picture_Widget* chart_ = nullptr;
  QRadioButton* minimum_ = nullptr;
  QRadioButton* maximum_ = nullptr;
  QRadioButton* reset_ = nullptr;
  QScrollBar* angle_bar_ = nullptr;
  Clickable_Label* angle_label_ = nullptr;
  QScrollBar* number_bar_ = nullptr;
  Clickable_Label* number_label_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Angle_Range_View(Angle_Range_Dialog& logic, QWidget* parent) {
  return std::make_unique<Angle_Range_View>(logic, parent);
}

}  // namespace corvane::ui
