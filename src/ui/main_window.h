// The main window: menu bar, slot option buttons, the two bars and the picture. It forwards
// every event to the commands and re-reads the state afterwards.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "commands/menu.h"
#include "core/app.h"
#include "ui/painter_surface.h"

class QAction;
class QMenu;

namespace corvane::ui {

// Shows the kept image of the main picture.
class Picture_Widget : public QWidget {
 public:
  Picture_Widget(Image_Surface& surface, QWidget* parent);
  ~Picture_Widget() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Image_Surface& surface_;
};

// The progress display of a long analysis: a white box with a dark blue slide and the
// text "Inviscid 3 of 9" dark on white outside the slide and white on blue inside it.
class Progress_Widget : public QWidget {
 public:
  Progress_Widget(const Progress_State& state, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Progress_State& state_;
};

class Main_Window : public QMainWindow {
 public:
  // `settings_file`: where File > "Recent Airfoils" is kept between runs (QSettings, INI
  // format); empty: the list lasts only while the program runs.
  Main_Window(App& app, Image_Surface& picture, const QString& settings_file = {});
  ~Main_Window() override;

  // Re-reads the store and the window state into the widgets.
  void Refresh();
  // Runs a menu command (nothing while an analysis is running).
  void Run(Command command);
  // Opens a file as the File command of its kind would, without the chooser (a dropped file).
  void Open_Dropped(const QString& path);

  QAction* Action(Command command) const { return actions_.at(command); }
  QScrollBar* Scale_Bar() const { return scale_bar_; }
  QScrollBar* Alpha_Bar() const { return alpha_bar_; }
  QRadioButton* Slot_Button(int slot) const { return slot_buttons_.at(static_cast<std::size_t>(slot)); }
  QWidget* Splash() const { return splash_; }
  Picture_Widget* Picture() const { return picture_widget_; }
  QLabel* Results_Label() const { return results_label_; }
  QPushButton* Option_Button(int index) const { return option_buttons_.at(static_cast<std::size_t>(index)); }
  QMenu* Recent_Menu() const { return recent_menu_; }
  // The angle the angle-of-attack bar stands at.
  QLabel* Alpha_Label() const { return alpha_label_; }
  // Under the progress display: stops the analysis under way (the services show it meanwhile).
  QPushButton* Cancel_Button() const { return cancel_button_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Build_Menus();
  void Add_Items(QMenu* menu, const std::vector<Menu_Item>& items);
  void Build_Controls();
  void Lay_Out();
  void Show_Splash();
  // Forwards a pointer event on the picture; true when it was one.
  bool Picture_Pointer_Event(QEvent* event);
  // Re-reads the controls inside the picture: the segment buttons, the pointer shape and
  // the probe label.
  void Show_Picture_Controls();
  // The Recent Airfoils menu follows the window's list, and the settings keep it.
  void Show_Recent_Files();
  // Moves the angle bar by calculated angles (arrow keys, mouse wheel).
  void Step_Alpha(int steps);

  App& app_;
  Image_Surface& picture_;
  std::map<Command, QAction*> actions_;
  QWidget* central_ = nullptr;
  std::array<QRadioButton*, 3> slot_buttons_{};
  QScrollBar* scale_bar_ = nullptr;
  QScrollBar* alpha_bar_ = nullptr;
  Picture_Widget* picture_widget_ = nullptr;
  Progress_Widget* progress_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  std::array<QPushButton*, 6> option_buttons_{};
  QLabel* results_label_ = nullptr;
  QWidget* splash_ = nullptr;
  QMenu* recent_menu_ = nullptr;
  QLabel* alpha_label_ = nullptr;
  QString settings_file_;
  std::vector<std::string> shown_recent_;  // what the Recent Airfoils menu lists
  std::vector<std::string> saved_recent_;  // what the settings file holds
  int top_row_height_ = 48;
  bool quitting_ = false;
};

}  // namespace corvane::ui
