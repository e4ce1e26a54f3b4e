// Base of the dialog views. A view builds its widgets, forwards each event to its logic,
// then shows the logic's state again; it holds no state of its own.
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "core/dialog.h"
#include "core/window_state.h"
#include "ui/widgets.h"

namespace corvane::ui {

class Dialog_View : public QDialog {
 public:
  Dialog_View(Modal_Dialog& logic, QWidget* parent);

  // Closing the window in any other way than by OK counts as Cancel.
  void reject() override;

 protected:
  // Re-reads the logic's state into the widgets.
  virtual void Show_State() = 0;
  // The logic's Cancel, for a window closed without OK or Cancel.
  virtual void Cancel_Event() = 0;

  // Runs an event handler of the logic, shows the new state, and repaints the main picture
  // in case the handler drew a preview on it.
  void Forward(const std::function<void()>& event);
  // Widens (or heightens) the window when its contents grew, e.g. a longer generated name.
  void Grow_To_Fit();

  // A value label that opens the logic's typed-entry prompt when clicked.
  Clickable_Label* Value_Label(const char* name, std::function<void()> on_click, int min_width_twips);
  // A scroll bar whose changes go to the logic.
  QScrollBar* Bar(const char* name, Qt::Orientation orientation, std::function<void(int)> on_change);
  // The dialog's menu bar with its "&Help" entry.
  QMenuBar* Help_Menu(std::function<void()> on_help);
  // The centred "OK" and "Cancel" buttons. OK runs `on_ok` and closes the window when the
  // logic has closed; Cancel runs the logic's Cancel.
  QHBoxLayout* Ok_Cancel_Row(std::function<void()> on_ok, const char* ok_name = "OK");
  // The centred "OK" button alone, for a dialog without Cancel.
  QHBoxLayout* Ok_Row(std::function<void()> on_ok, const char* ok_name = "OK");

 private:
  QPushButton* Ok_Button(std::function<void()> on_ok, const char* ok_name);

  Modal_Dialog& logic_;
};

}  // namespace corvane::ui
