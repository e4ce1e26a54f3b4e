// What the main window shows besides the store: written by the logic, rendered by the
// window system side. Plain data, no behaviour.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace corvane {

struct Scroll_Bar_State {
  int Min = 0;
  int Max = 0;
  int Value = 0;
  int Small_Change = 1;
  int Large_Change = 25;
};

struct Progress_State {
  bool Visible = false;
  std::string Text;   // "Inviscid 3 of 9"
  int Current = 0;
  int Total = 1;
};

struct Main_Window_State {
  std::string Caption = "Corvane - 2.2";
  // Tools > Multiple Airfoils entries: "Airfoil 1" or "Airfoil 1 - " + name.
  std::array<std::string, 3> Airfoil_Menu_Caption{"Airfoil 1", "Airfoil 2", "Airfoil 3"};
  // The option buttons "1", "2", "3" of the Airfoil frame (the selected one mirrors Airfoil).
  std::array<bool, 3> Airfoil_Select_Enabled{true, false, false};
  Scroll_Bar_State Scale_Adjust_Bar{0, 2000, 1000, 1, 25};
  Scroll_Bar_State Alpha_Adjust_Bar{0, 2800, 2000, 1, 25};
  Progress_State Progress;
  // The six command buttons along the top of the picture (segment tools).
  std::array<bool, 6> Option_Button_Visible{};
  std::array<std::string, 6> Option_Button_Caption{};
  std::array<bool, 6> Option_Button_Enabled{};
  // The probe read-out label inside the picture: its text (lines joined by CRLF), and its
  // place and size in picture pixels, measured with the picture's font.
  bool Display_Results_Visible = false;
  std::string Display_Results_Text;
  double Display_Results_Left = 0;
  double Display_Results_Top = 0;
  double Display_Results_Width = 0;
  double Display_Results_Height = 0;
  // The pointer over the picture: a crosshair while segment picking is over a coordinate
  // point, the normal arrow otherwise.
  bool Picture_Crosshair = false;
  // Set while an analysis runs: no other command may start.
  bool Busy = false;
  // Set by Exit: the program ends without a question.
  bool Quit_Requested = false;
  // File > "Recent Airfoils": the coordinate files opened last, newest first.
  std::vector<std::string> Recent_Files;
  // A file to open without asking (dropped on the window, or a recent file): the next open
  // file chooser takes it instead of showing itself.
  std::string Pending_Open_Path;
};

}  // namespace corvane
