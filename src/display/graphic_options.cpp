#include "display/graphic_options.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/view_geometry.h"
#include "display/main_view.h"

namespace corvane {

namespace {

using Frame = Display_Options_Dialog::Frame;
using Group = Display_Options_Dialog::Group;

// The settings one group of buttons sets, and the values of its three buttons.
struct Setting_Group {
  std::array<int Airfoil_Store::*, 3> fields{};
  std::size_t count = 0;
  std::array<std::array<int, 3>, 3> values{};  // [button][field]
};

Setting_Group Settings(Frame frame, Group group) {
  using S = Airfoil_Store;
  const bool screen = frame == Frame::Screen;
  switch (group) {
    case Group::Airfoil_Line:
      return screen ? Setting_Group{{&S::Screen_Airfoil_Width}, 1, {{{1}, {2}, {3}}}}
                    : Setting_Group{{&S::Printer_Airfoil_Width}, 1, {{{3}, {6}, {9}}}};
    case Group::Parameter_Line:
      return screen ? Setting_Group{{&S::Screen_Parameter_Width, &S::Screen_Zero_Line_Width}, 2,
                                    {{{1, 2}, {2, 3}, {3, 4}}}}
                    : Setting_Group{{&S::Printer_Parameter_Width, &S::Printer_Zero_Line_Width}, 2,
                                    {{{3, 6}, {6, 9}, {9, 12}}}};
    case Group::Symbols:
      return screen ? Setting_Group{{&S::Screen_Symbol_Size, &S::Screen_Transition_Symbol_Size,
                                     &S::Screen_Separation_Symbol_Size},
                                    3,
                                    {{{2, 3, 4}, {3, 4, 5}, {4, 5, 6}}}}
                    : Setting_Group{{&S::Printer_Symbol_Size, &S::Printer_Transition_Symbol_Size,
                                     &S::Printer_Separation_Symbol_Size},
                                    3,
                                    {{{12, 18, 24}, {18, 24, 30}, {24, 30, 34}}}};
    case Group::Font_Size:
      break;
  }
  return screen ? Setting_Group{{&S::Screen_Font_Size}, 1, {{{8}, {10}, {12}}}}
                : Setting_Group{{&S::Printer_Font_Size}, 1, {{{10}, {12}, {14}}}};
}

std::size_t Index(Frame frame) { return frame == Frame::Screen ? 0 : 1; }
std::size_t Index(Group group) { return static_cast<std::size_t>(group); }

}  // namespace

Display_Options_Dialog::Display_Options_Dialog(App& app) : app_(app) {
  for (Frame frame : Frames) {
    for (Group group : Groups) Select_Current(frame, group);
  }
  const double position = std::clamp(1000 * Placement_Of_Ticked_View(), 0.0, 1000.0);
  placement_bar_.Value = static_cast<int>(std::lround(position));
  symbols_ = app.st.Display_Symbols;
}

std::string Display_Options_Dialog::Frame_Caption(Frame frame) {
  return frame == Frame::Screen ? "Screen" : "Printer";
}

std::string Display_Options_Dialog::Group_Caption(Group group) {
  switch (group) {
    case Group::Airfoil_Line: return "Airfoil line";
    case Group::Parameter_Line: return "Parameter line";
    case Group::Symbols: return "Symbols";
    case Group::Font_Size: break;
  }
  return "Font Size";
}

std::array<std::string, 3> Display_Options_Dialog::Button_Captions(Group group) {
  if (group == Group::Airfoil_Line || group == Group::Parameter_Line) return {"thin", "medium", "thick"};
  return {"small", "medium", "large"};
}

std::optional<int> Display_Options_Dialog::Selected(Frame frame, Group group) const {
  return selected_[Index(frame)][Index(group)];
}

void Display_Options_Dialog::Select_Current(Frame frame, Group group) {
  const Setting_Group settings = Settings(frame, group);
  std::optional<int> found;
  for (int button = 0; button < 3; ++button) {
    if (app_.st.*settings.fields[0] == settings.values[static_cast<std::size_t>(button)][0]) {
      found = button;
      break;
    }
  }
  selected_[Index(frame)][Index(group)] = found;
}

double& Display_Options_Dialog::Placement_Of_Ticked_View() {
  Airfoil_Store& st = app_.st;
  switch (Ticked_View(st)) {
    case Main_View::Boundary_Layer: return st.Placement_Boundary;
    case Main_View::Pressure_Surface:
    case Main_View::Gamma: return st.Placement_Surface;
    case Main_View::Velocity:
    case Main_View::Pressure_Chord: break;
  }
  return st.Placement_Chord;
}

void Display_Options_Dialog::Option_Click(Frame frame, Group group, int button) {
  if (button < 0 || button > 2) return;
  const Setting_Group settings = Settings(frame, group);
  for (std::size_t f = 0; f < settings.count; ++f) {
    app_.st.*settings.fields[f] = settings.values[static_cast<std::size_t>(button)][f];
  }
  selected_[Index(frame)][Index(group)] = button;
  // Printer settings show on the next print only.
  if (frame == Frame::Screen && app_.st.Current_Filled()) Display(app_);
}

void Display_Options_Dialog::VerticalPlacement_Bar_Change(int position) {
  placement_bar_.Value = std::clamp(position, placement_bar_.Min, placement_bar_.Max);
  Placement_Of_Ticked_View() = placement_bar_.Value / 1000.0;
  if (app_.st.Current_Filled()) Display(app_);
}

void Display_Options_Dialog::SymbolChecked_Click(bool checked) {
  symbols_ = checked;
  app_.st.Display_Symbols = checked;
}

void Display_Options_Dialog::UpdateCalcs_Click() { Close(); }

}  // namespace corvane
