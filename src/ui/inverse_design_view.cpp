#include "ui/inverse_design_view.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "dialogs/inverse_design_dialog.h"
#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/main_window.h"
#include "ui/painter_surface.h"
#include "ui/widgets.h"

namespace corvane::ui {

namespace {

using Logic = Inverse_Design_Dialog;
constexpr int Segment_Count = Logic::Segments;

class Inverse_Design_View : public Dialog_View {
 public:
  Inverse_Design_View(Logic& logic, QWidget* parent)
      : Dialog_View(logic, parent), logic_(logic), surface_(std::make_unique<Image_Surface>(Surface_Kind::Chart_Picture)) {
    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(Build_Menus());

    surface_->Resize(Logic::Picture_Width, Logic::Picture_Height);
    picture_ = new Picture_Widget(*surface_, this);
    picture_->setObjectName("Design_Picture");
    picture_->setFixedSize(Logic::Picture_Width, Logic::Picture_Height);
    layout->addWidget(picture_, 0, Qt::AlignTop);

    auto* panel = new QVBoxLayout;
    layout->addLayout(panel);

    // The name and the segment.
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(new QLabel("Airfoil"));
    name_ = new QLineEdit;
    name_->setObjectName("Airfoil_Name");
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Run([&] { logic_.Airfoil_Name_Change(text.toStdString()); }); });
    name_row->addWidget(name_, 1);
    panel->addLayout(name_row);

    auto* segment_box = new QGroupBox("Segment");
    auto* segment_row = new QHBoxLayout(segment_box);
    segments_ = new QButtonGroup(this);
    static constexpr std::array<const char*, Segment_Count> names{"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};
    for (int s = 1; s <= Segment_Count; ++s) {
      auto* option = new QRadioButton(QString::number(s));
      option->setObjectName(names[static_cast<std::size_t>(s - 1)]);
      segments_->addButton(option, s);
      segment_row->addWidget(option);
    }
    connect(segments_, &QButtonGroup::idClicked, this, [this](int s) { Run([&] { logic_.Segment_Click(s); }); });
    panel->addWidget(segment_box);

    // The segment's boundary along the chord.
    auto* chord_grid = new QGridLayout;
    chord_x_ = Shown_Value_Label("Chord_X", Twips(900));
    chord_bar_ = Live_Bar("Chord_Location_Bar", Qt::Horizontal, [this](int v) { logic_.Chord_Location_Bar_Change(v); });
    chord_grid->addWidget(new QLabel("Chord Location"), 0, 0);
    chord_grid->addWidget(chord_x_, 0, 1);
    chord_grid->setColumnStretch(2, 1);
    chord_grid->addWidget(chord_bar_, 1, 0, 1, 3);
    panel->addLayout(chord_grid);

    // The vertical bars, each under its value, with the headings above.
    auto* bars = new QGridLayout;
    int column = 0;
    auto add_bar = [&](QLabel*& label, const char* label_name, QScrollBar*& bar, const char* bar_name,
                       std::function<void(int)> on_change) {
      label = Shown_Value_Label(label_name, Twips(1000));
      bar = Live_Bar(bar_name, Qt::Vertical, std::move(on_change));
      bar->setMinimumHeight(Twips(3600));
      bars->addWidget(label, 1, column);
      bars->addWidget(bar, 2, column, Qt::AlignHCenter);
      ++column;
    };
    bars->addWidget(new QLabel("Design Cl"), 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    bars->addWidget(new QLabel("         Entry        Magnitude  Slope"), 0, 1, 1, 2, Qt::AlignBottom);
    bars->addWidget(new QLabel("Trailing Edge Magnitude  Slope"), 0, 3, 1, 2, Qt::AlignBottom);
    bars->addWidget(new QLabel("AoA"), 0, 5, Qt::AlignHCenter | Qt::AlignBottom);
    add_bar(slope_degree_, "Slope_Degree", slope_bar_, "Slope_Bar", [this](int v) { logic_.Slope_Bar_Change(v); });
    add_bar(recovery_magnitude_, "Pressure_Recovery_Magnitude", recovery_magnitude_bar_,
            "Pressure_Recovery_Magnitude_Bar", [this](int v) { logic_.Pressure_Recovery_Magnitude_Bar_Change(v); });
    add_bar(entry_slope_, "Entry_Slope", recovery_slope_bar_, "Pressure_Recovery_Slope_Bar",
            [this](int v) { logic_.Pressure_Recovery_Slope_Bar_Change(v); });
    add_bar(end_magnitude_, "End_Magnitude", end_v_bar_, "End_V_Bar", [this](int v) { logic_.End_V_Bar_Change(v); });
    add_bar(trailing_edge_slope_, "Trailing_Edge_Slope", end_slope_bar_, "End_Slope_Bar",
            [this](int v) { logic_.End_Slope_Bar_Change(v); });
    add_bar(aoa_, "A_O_A_Display", alpha_bar_, "Alpha_Adjust_Bar", [this](int v) { logic_.Alpha_Adjust_Bar_Change(v); });
    panel->addLayout(bars);

    // The estimate.
    auto* results = new QGridLayout;
    lift_ = Shown_Value_Label("Lift", Twips(900));
    pitch_ = Shown_Value_Label("Pitch", Twips(900));
    thickness_ = Shown_Value_Label("Thickness_Label", Twips(1500));
    results->addWidget(new QLabel("Lift Coef"), 0, 0, Qt::AlignHCenter);
    results->addWidget(new QLabel("Pitch Mom"), 0, 1, Qt::AlignHCenter);
    results->addWidget(lift_, 1, 0);
    results->addWidget(pitch_, 1, 1);
    results->addWidget(new QLabel("Approximate thickness:"), 2, 0, 1, 2);
    results->addWidget(thickness_, 3, 0, 1, 2);
    panel->addLayout(results);
    panel->addStretch(1);

    QHBoxLayout* buttons = Ok_Cancel_Row([this] { logic_.UpdateCalcs_Click(); }, "UpdateCalcs");
    auto* create = new QPushButton("Create");
    create->setObjectName("Create_Button");
    connect(create, &QPushButton::clicked, this, [this] { Run([&] { logic_.Create_Button_Click(); }); });
    auto* restore = new QPushButton("Restore");
    restore->setObjectName("Restore_Previous");
    connect(restore, &QPushButton::clicked, this, [this] { Run([&] { logic_.Restore_Previous_Click(); }); });
    buttons->insertWidget(1, create);
    buttons->insertWidget(2, restore);
    panel->addLayout(buttons);

    logic_.Picture_Resize(*surface_);
    Show_State();
    Place();
  }

  ~Inverse_Design_View() override {
    // The picture widget lets go of the surface before the surface goes.
    delete picture_;
    logic_.Picture_Gone();
  }

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  // Runs an event; a design abandoned meanwhile closes the window.
  void Run(const std::function<void()>& event) {
    Forward(event);
    if (logic_.Closed() && isVisible()) accept();
  }

  QScrollBar* Live_Bar(const char* name, Qt::Orientation orientation, std::function<void(int)> on_change) {
    auto* bar = new QScrollBar(orientation);
    bar->setObjectName(name);
    connect(bar, &QScrollBar::valueChanged, this,
            [this, on_change = std::move(on_change)](int value) { Run([&] { on_change(value); }); });
    return bar;
  }

  QMenuBar* Build_Menus() {
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu("&File");
    auto* open = file->addAction("&Open", this, [this] { Run([&] { logic_.mnuFileOpen_Click(); }); });
    open->setShortcut(QKeySequence("Ctrl+O"));
    auto* save = file->addAction("&Save", this, [this] { Run([&] { logic_.mnuFileSave_Click(); }); });
    save->setShortcut(QKeySequence("Ctrl+S"));
    QMenu* samples = file->addMenu("Sample Airfoils");
    default_symmetric_ = samples->addAction("Default Symmetric", this, [this] { Run([&] { logic_.mnuAirfoilDefault1_Click(); }); });
    default_nonsymmetric_ =
        samples->addAction("Default Non-symmetric", this, [this] { Run([&] { logic_.mnuAirfoilDefault2_Click(); }); });

    QMenu* options = menu->addMenu("&Options");
    auto entry = [&](const char* caption, void (Logic::*handler)()) {
      QAction* action = options->addAction(caption, this, [this, handler] { Run([&] { (logic_.*handler)(); }); });
      action->setCheckable(true);
      return action;
    };
    upper_ = entry("Upper Surface", &Logic::mnuUpperSurface_Click);
    lower_ = entry("Lower Surface", &Logic::mnuLowerSurface_Click);
    options->addSeparator();
    trailing_edge_ = entry("Trailing Edge Adjustment", &Logic::mnuTrailingEdge_Click);
    leading_edge_ = entry("Leading Edge Adjustment", &Logic::mnuLeadingEdge_Click);
    options->addSeparator();
    continuous_display_ = entry("Continuous display", &Logic::mnuContinuousDisplay_Click);
    symmetric_ = entry("Symmetric", &Logic::mnuSymmetric_Click);
    options->addSeparator();
    continuous_slope_ = entry("Continuous Slope", &Logic::mnuContinuousSlope_Click);
    default_symmetric_->setCheckable(true);
    default_nonsymmetric_->setCheckable(true);

    connect(menu->addAction("&Help"), &QAction::triggered, this, [this] { Run([&] { logic_.mnuHelp_Click(); }); });
    return menu;
  }

  // At the main window's right edge, Top_Offset_Twips below its top.
  void Place() {
    adjustSize();
    QWidget* owner = parentWidget();
    if (owner == nullptr) return;
    const QRect frame = owner->frameGeometry();
    move(std::max(frame.left(), frame.left() + frame.width() - frameGeometry().width()),
         frame.top() + Twips(Logic::Top_Offset_Twips));
  }

  void Show_State() override {
    if (name_->text() != Q(logic_.Airfoil_Name())) name_->setText(Q(logic_.Airfoil_Name()));
    if (QAbstractButton* option = segments_->button(logic_.Segment())) {
      const QSignalBlocker block(option);
      option->setChecked(true);
    }
    Show_Bar(chord_bar_, logic_.Chord_Location_Bar());
    Show_Bar(slope_bar_, logic_.Slope_Bar());
    Show_Bar(recovery_magnitude_bar_, logic_.Pressure_Recovery_Magnitude_Bar());
    Show_Bar(recovery_slope_bar_, logic_.Pressure_Recovery_Slope_Bar());
    Show_Bar(end_v_bar_, logic_.End_V_Bar());
    Show_Bar(end_slope_bar_, logic_.End_Slope_Bar());
    Show_Bar(alpha_bar_, logic_.Alpha_Adjust_Bar());
    chord_x_->setText(Q(logic_.Chord_X()));
    slope_degree_->setText(Q(logic_.Slope_Degree()));
    recovery_magnitude_->setText(Q(logic_.Pressure_Recovery_Magnitude()));
    entry_slope_->setText(Q(logic_.Entry_Slope()));
    end_magnitude_->setText(Q(logic_.End_Magnitude()));
    trailing_edge_slope_->setText(Q(logic_.Trailing_Edge_Slope()));
    aoa_->setText(Q(logic_.A_O_A_Display()));
    lift_->setText(Q(logic_.Lift()));
    pitch_->setText(Q(logic_.Pitch()));
    thickness_->setText(Q(logic_.Thickness_Label()));
    upper_->setChecked(logic_.Upper_Surface());
    lower_->setChecked(logic_.Lower_Surface());
    trailing_edge_->setChecked(logic_.Trailing_Edge_Adjustment());
    leading_edge_->setChecked(logic_.Leading_Edge_Adjustment());
    continuous_display_->setChecked(logic_.Continuous_Display());
    symmetric_->setChecked(logic_.Symmetric());
    continuous_slope_->setChecked(logic_.Continuous_Slope());
    default_symmetric_->setChecked(logic_.Default_Symmetric_Checked());
    default_nonsymmetric_->setChecked(logic_.Default_Nonsymmetric_Checked());
  }

  Logic& logic_;
  std::unique_ptr<Image_Surface> surface_;
  Picture_Widget* picture_ = nullptr;
  QLineEdit* name_ = nullptr;
  QButtonGroup* segments_ = nullptr;
  QScrollBar *chord_bar_ = nullptr, *slope_bar_ = nullptr, *recovery_magnitude_bar_ = nullptr,
             *recovery_slope_bar_ = nullptr, *end_v_bar_ = nullptr, *end_slope_bar_ = nullptr, *alpha_bar_ = nullptr;
  QLabel *chord_x_ = nullptr, *slope_degree_ = nullptr, *recovery_magnitude_ = nullptr, *entry_slope_ = nullptr,
         *end_magnitude_ = nullptr, *trailing_edge_slope_ = nullptr, *aoa_ = nullptr, *lift_ = nullptr,
         *pitch_ = nullptr, *thickness_ = nullptr;
  QAction *default_symmetric_ = nullptr, *default_nonsymmetric_ = nullptr, *upper_ = nullptr, *lower_ = nullptr,
          *trailing_edge_ = nullptr, *leading_edge_ = nullptr, *continuous_display_ = nullptr, *symmetric_ = nullptr,
          *continuous_slope_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Inverse_Design_View(Inverse_Design_Dialog& logic, QWidget* parent) {
  return std::make_unique<Inverse_Design_View>(logic, parent);
}

}  // namespace corvane::ui
