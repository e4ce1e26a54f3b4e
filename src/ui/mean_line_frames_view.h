// Base of the views that show mean lines as rows of two frames (a design lift or camber beside
// an a value or position) and the "Theodorsen Mean Line Theory" frame under them. `Logic` gives
// the labels, bars and handlers of lines 1 .. Logic::Mean_Lines and the three theory values.
#pragma once

#include <QByteArray>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <array>
#include <cstddef>

#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

template <class Logic>
class Mean_Line_Frames_View : public Dialog_View {
 protected:
  static constexpr int Line_Count = Logic::Mean_Lines;

  Mean_Line_Frames_View(Logic& logic, QWidget* parent) : Dialog_View(logic, parent), lines_logic_(logic) {}

  // The two frames side by side, one row per line in each; the frames' titles are the caller's.
  QHBoxLayout* Mean_Line_Row(QGroupBox* lift_frame, QGroupBox* line_frame) {
    auto* lift_grid = new QGridLayout(lift_frame);
    auto* line_grid = new QGridLayout(line_frame);
    for (int j = 1; j <= Line_Count; ++j) {
      const auto i = static_cast<std::size_t>(j);
      const QByteArray lift_name = "Design_Lift" + QByteArray::number(j);
      const QByteArray line_name = "MeanLine" + QByteArray::number(j);
      design_lift_[i] = Value_Label(lift_name.constData(), [this, j] { lines_logic_.Design_Lift_Click(j); }, 855);
      design_lift_bar_[i] = Bar((lift_name + "_Bar").constData(), Qt::Horizontal,
                                [this, j](int v) { lines_logic_.Design_Lift_Bar_Change(j, v); });
      mean_line_[i] = Value_Label(line_name.constData(), [this, j] { lines_logic_.MeanLine_Click(j); }, 675);
      mean_line_bar_[i] = Bar((line_name + "_Bar").constData(), Qt::Horizontal,
                              [this, j](int v) { lines_logic_.MeanLine_Bar_Change(j, v); });
      lift_grid->addWidget(new QLabel(QString::number(j)), j, 0);
      lift_grid->addWidget(design_lift_[i], j, 1);
      lift_grid->addWidget(design_lift_bar_[i], j, 2);
      line_grid->addWidget(new QLabel(QString::number(j)), j, 0);
      line_grid->addWidget(mean_line_[i], j, 1);
      line_grid->addWidget(mean_line_bar_[i], j, 2);
    }
    lift_grid->setColumnStretch(2, 1);
    line_grid->setColumnStretch(2, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(lift_frame, 3);
    row->addWidget(line_frame, 2);
    return row;
  }

  // The "Theodorsen Mean Line Theory" frame with the ideal lift, moment and zero-lift angle.
  QGroupBox* Theory_Box() {
    auto* theory = new QGroupBox("Theodorsen Mean Line Theory");
    auto* grid = new QGridLayout(theory);
    theoretical_cl_ = Result_Label("Theoretical_Cl");
    theoretical_cm_ = Result_Label("Theoretical_Cm");
    design_zero_lift_ = Result_Label("Design_Zero_Lift");
    grid->addWidget(new QLabel("\"Ideal\" Lift Coefficient:"), 0, 0);
    grid->addWidget(theoretical_cl_, 0, 1);
    grid->addWidget(new QLabel("\"Ideal\" Pitch Moment:"), 1, 0);
    grid->addWidget(theoretical_cm_, 1, 1);
    grid->addWidget(new QLabel("Angle of Zero Lift:"), 2, 0);
    grid->addWidget(design_zero_lift_, 2, 1);
    grid->setColumnStretch(2, 1);
    return theory;
  }

  // Shows the lines' values and bars (enabled or not) and the theory values.
  void Show_Mean_Lines(bool enabled = true) {
    for (int j = 1; j <= Line_Count; ++j) {
      const auto i = static_cast<std::size_t>(j);
      design_lift_[i]->setText(Q(lines_logic_.Design_Lift(j)));
      mean_line_[i]->setText(Q(lines_logic_.MeanLine(j)));
      design_lift_[i]->setEnabled(enabled);
      mean_line_[i]->setEnabled(enabled);
      Show_Bar(design_lift_bar_[i], lines_logic_.Design_Lift_Bar(j), enabled);
      Show_Bar(mean_line_bar_[i], lines_logic_.MeanLine_Bar(j), enabled);
    }
    theoretical_cl_->setText(Q(lines_logic_.Theoretical_Cl()));
    theoretical_cm_->setText(Q(lines_logic_.Theoretical_Cm()));
    design_zero_lift_->setText(Q(lines_logic_.Design_Zero_Lift()));
  }

 private:
  static QLabel* Result_Label(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(Twips(855));
    return label;
  }

  Logic& lines_logic_;
  std::array<Clickable_Label*, Line_Count + 1> design_lift_{};
  std::array<QScrollBar*, Line_Count + 1> design_lift_bar_{};
  std::array<Clickable_Label*, Line_Count + 1> mean_line_{};
  std::array<QScrollBar*, Line_Count + 1> mean_line_bar_{};
  QLabel* theoretical_cl_ = nullptr;
  QLabel* theoretical_cm_ = nullptr;
  QLabel* design_zero_lift_ = nullptr;
};

}  // namespace corvane::ui
