// Small widgets shared by the dialog views.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <functional>

#include "core/window_state.h"

namespace corvane::ui {

// A value label that opens the typed-entry prompt when clicked.
class Clickable_Label : public QLabel {
 public:
  explicit Clickable_Label(std::function<void()> on_click, QWidget* parent = nullptr)
      : QLabel(parent), on_click_(std::move(on_click)) {
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setToolTip("Click to type a value");
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && on_click_) on_click_();
  }

 private:
  std::function<void()> on_click_;
};

// A value label that only shows a value (sunken, centred), at least `min_width` pixels wide.
inline QLabel* Shown_Value_Label(const char* name, int min_width) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(min_width);
  return label;
}

// The label across the top of a generator dialog that shows the generated name: centred,
// bold and larger than the other texts.
inline QLabel* Name_Label(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.4);
  label->setFont(font);
  label->setMinimumHeight(QFontMetrics(font).height());
  return label;
}

// Shows a bar's state without calling its change handler.
inline void Show_Bar(QScrollBar* bar, const Scroll_Bar_State& state, bool enabled = true) {
  const QSignalBlocker block(bar);
  bar->setRange(state.Min, state.Max);
  bar->setSingleStep(state.Small_Change);
  bar->setPageStep(state.Large_Change);
  bar->setValue(state.Value);
  bar->setEnabled(enabled);
}

}  // namespace corvane::ui
