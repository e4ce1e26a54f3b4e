#include "ui/dialog_view.h"

#include <QLayout>
#include <QPushButton>

#include "ui/dialog_support.h"

namespace corvane::ui {

Dialog_View::Dialog_View(Modal_Dialog& logic, QWidget* parent) : QDialog(parent), logic_(logic) {}

void Dialog_View::Forward(const std::function<void()>& event) {
  event();
  Show_State();
  Grow_To_Fit();
  Repaint_Main_Picture(*this);
}

void Dialog_View::Grow_To_Fit() {
  if (layout() == nullptr) return;
  const QSize wanted = layout()->totalMinimumSize().expandedTo(size());
  if (wanted != size()) resize(wanted);
}

Clickable_Label* Dialog_View::Value_Label(const char* name, std::function<void()> on_click, int min_width_twips) {
  auto* label = new Clickable_Label([this, on_click = std::move(on_click)] { Forward(on_click); });
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(Twips(min_width_twips));
  return label;
}

QScrollBar* Dialog_View::Bar(const char* name, Qt::Orientation orientation, std::function<void(int)> on_change) {
  auto* bar = new QScrollBar(orientation);
  bar->setObjectName(name);
  connect(bar, &QScrollBar::valueChanged, this,
          [this, on_change = std::move(on_change)](int value) { Forward([&] { on_change(value); }); });
  return bar;
}

QMenuBar* Dialog_View::Help_Menu(std::function<void()> on_help) {
  auto* menu = new QMenuBar(this);
  connect(menu->addAction("&Help"), &QAction::triggered, this, [on_help = std::move(on_help)] { on_help(); });
  return menu;
}

QPushButton* Dialog_View::Ok_Button(std::function<void()> on_ok, const char* ok_name) {
  auto* ok = new QPushButton("OK");
  ok->setObjectName(ok_name);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this, on_ok = std::move(on_ok)] {
    Forward(on_ok);
    if (logic_.Closed()) accept();
  });
  return ok;
}

QHBoxLayout* Dialog_View::Ok_Row(std::function<void()> on_ok, const char* ok_name) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(Ok_Button(std::move(on_ok), ok_name));
  row->addStretch(1);
  return row;
}

QHBoxLayout* Dialog_View::Ok_Cancel_Row(std::function<void()> on_ok, const char* ok_name) {
  QPushButton* ok = Ok_Button(std::move(on_ok), ok_name);
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("Cancel");
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addStretch(1);
  return row;
}

void Dialog_View::reject() {
  if (!logic_.Closed()) {
    Cancel_Event();
    Show_State();
    Repaint_Main_Picture(*this);
  }
  QDialog::reject();
}

}  // namespace corvane::ui
