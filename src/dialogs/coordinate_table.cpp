/*
 * Keeps the import dialogs' coordinate table in step with the working list Edit_X, Edit_Y in the
 * store. Typed keys change only the current cell's text. The value reaches the list when the cell
 * is left, through Cell_Click, Enter or Take_Over_Entry; there it is parsed, rounded to six
 * decimals and the preview redrawn. Adding and deleting shift list values and cell texts together,
 * so a blank cell keeps marking its point as unset. Before each drawing the preview scale and
 * origin are set again from the picture's size.
 */
#include "dialogs/coordinate_table.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/view_geometry.h"
#include "display/main_view.h"

namespace corvane {

namespace {

// Cell hands back this empty text for any position outside the table, so callers may read past its
// ends.
const std::string No_Text;

std::string Number_Text(double value) { return Format(value, "0.000000"); }

}  // namespace

Coordinate_Table::Coordinate_Table(App& app) : app_(app) { Prepare(); }

const std::string& Coordinate_Table::Cell(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col > 2) return No_Text;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

std::string& Coordinate_Table::Text(int row, int col) {
  // Unlike Cell, Text uses at(), so an index outside the table throws instead of writing.
  return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
}

// ---- Setting up ------------------------------------------------------------------------

void Coordinate_Table::Prepare() {
  count_ = 0;
  cells_.clear();
  Set_Rows(Empty_Rows);
  row_ = 0;
  col_ = 0;
  top_ = 1;
  Remember_Entry();
  Set_Preview_Scale();
}

void Coordinate_Table::Set_Rows(int rows) {
  // At least one row is kept so the header row 0 always exists.
  cells_.resize(static_cast<std::size_t>(std::max(rows, 1)));
  cells_[0] = {"", "X-Coordinate", "Y-Coordinate"};
  // Rows 1..count_ keep their texts; every row past the list is blanked, row number included, so a
  // shrink followed by a grow shows no stale values.
  for (int r = count_ + 1; r < Rows(); ++r) cells_[static_cast<std::size_t>(r)] = {};
  row_ = std::min(row_, Rows() - 1);
  top_ = std::clamp(top_, 1, std::max(1, Rows() - 1));
}

void Coordinate_Table::Write_Row(int row) {
  Text(row, 0) = Format(row, "0");
  Text(row, 1) = Number_Text(app_.st.Edit_X[row]);
  Text(row, 2) = Number_Text(app_.st.Edit_Y[row]);
}

bool Coordinate_Table::Load_Slot() {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  const int n = st.Foil_Data_Count[slot];
  if (n <= 0) return false;
  for (int i = 1; i <= n; ++i) {
    // Slot coordinates are divided by the chord and x is shifted by 0.5; Preview_Point takes the
    // 0.5 off again when drawing.
    st.Edit_X[i] = Divide(st.Foil_X[slot][i], st.Chord[slot]) + 0.5;
    st.Edit_Y[i] = Divide(st.Foil_Y[slot][i], st.Chord[slot]);
  }
  Show_List(n);
  return true;
}

void Coordinate_Table::Show_List(int n) {
  // A list longer than Max_Points shows only its first Max_Points points.
  count_ = std::clamp(n, 0, Max_Points);
  // Clear_List sets this flag, and Show_List and Delete_All clear it; that is how
  // Emptied_By_Failed_Read tells a failed read from a deleted list.
  emptied_by_failure_ = false;
  Set_Rows(count_ + Spare_Rows);
  for (int i = 1; i <= count_; ++i) Write_Row(i);
  Remember_Entry();
}

void Coordinate_Table::Clear_List() {
  count_ = 0;
  emptied_by_failure_ = true;
  Set_Rows(Empty_Rows);
  row_ = 0;
  col_ = 0;
  top_ = 1;
  Remember_Entry();
  Clear_Main_View(app_);
}

void Coordinate_Table::Select(int row, int col) {
  row_ = std::clamp(row, 0, Rows() - 1);
  col_ = std::clamp(col, 0, 2);
  Remember_Entry();
}

void Coordinate_Table::Remember_Entry() {
  // Leave_Cell puts this text back when the typed text is not a number, and Take_Over_Entry
  // compares against it to pass over unchanged cells.
  entered_text_ = Cell(row_, col_);
  hint_.clear();
}

// ---- Preview ---------------------------------------------------------------------------

void Coordinate_Table::Set_Preview_Scale() {
  Airfoil_Store& st = app_.st;
  const double w = app_.picture.Scale_Width();
  const double h = app_.picture.Scale_Height();
  // The origin is at mid-width and three quarters down the picture.
  st.View_Scale = 0.95 * w;
  st.View_X0 = 0.5 * w;
  st.View_Y0 = 0.75 * h;
}

bool Coordinate_Table::Markable(int row) const {
  return row >= 1 && row <= count_ && !Blank(row, 1) && !Blank(row, 2);
}

namespace {

// Where a point of the working list (chord fractions) lands on the picture.
Screen_Point Preview_Point(const Airfoil_Store& st, int i) {
  return Map_Point(st, st.Edit_X[i] - 0.5, st.Edit_Y[i], 1.0, 0.0);
}

}  // namespace

void Coordinate_Table::Draw_Preview() {
  Guarded(app_, "Draw_Preview", [&] {
    const Airfoil_Store& st = app_.st;
    Output_Surface& picture = app_.picture;
    picture.Clear();
    Set_Preview_Scale();
    picture.Set_Draw_Width(st.Screen_Airfoil_Width);
    bool started = false;
    Screen_Point last;
    // A row with a blank cell is skipped and the next filled row is joined to the last drawn
    // point, so one line bridges the gap.
    for (int i = 1; i <= count_; ++i) {
      if (Blank(i, 1) || Blank(i, 2)) continue;
      const Screen_Point p = Preview_Point(st, i);
      if (started) picture.Line(last.x, last.y, p.x, p.y, Black);
      last = p;
      started = true;
    }
  });
}

void Coordinate_Table::Mark_Row(int row) {
  if (!Markable(row)) return;
  Guarded(app_, "Mark_Point", [&] {
    Set_Preview_Scale();
    const Screen_Point p = Preview_Point(app_.st, row);
    app_.picture.Circle(p.x, p.y, Mark_Radius, Mark_Color);
  });
}

// ---- Checks ----------------------------------------------------------------------------

bool Coordinate_Table::Run_Checks() {
  const Airfoil_Store& st = app_.st;
  const auto& x = st.Edit_X;
  const auto& y = st.Edit_Y;
  const int n = count_;
  // Along the lower surface towards the leading edge x falls; from there on it must rise.
  int i = 3;
  while (i <= n && x[i] < x[i - 1]) ++i;
  // Example with n = 6 and x = 1, 0.5, 0, 0.5, 0.4, 1: the while loop stops at i = 4, this loop
  // warns at i = 5 (0.4 <= 0.5), shows row 2 first and selects row 4.
  for (; i < n; ++i) {
    if (x[i] <= x[i - 1]) {
      app_.services.Message(msg::X_Not_Increasing(i));
      Point_Out(i < 4 ? 1 : i - 3, i - 1);
      return false;
    }
  }
  for (i = 1; i < n; ++i) {
    const double dx = x[i + 1] - x[i];
    const double dy = y[i + 1] - y[i];
    // Only points that coincide exactly are reported.
    if (std::sqrt(dx * dx + dy * dy) == 0.0) {
      app_.services.Message(msg::Zero_Length_Panel(i));
      Point_Out(i < 4 ? 1 : i - 2, i);
      return false;
    }
  }
  return true;
}

int Coordinate_Table::First_Blank_Row() const {
  for (int i = 1; i <= count_; ++i) {
    if (Blank(i, 1) || Blank(i, 2)) return i;
  }
  return 0;
}

void Coordinate_Table::Point_Out(int top, int row) {
  top_ = std::clamp(top, 1, std::max(1, Rows() - 1));
  // Column 1 at least, so a coordinate cell is current even if the header or the number column
  // was.
  Select(row, std::max(col_, 1));
}

// ---- Events ----------------------------------------------------------------------------

void Coordinate_Table::Keep_Current_Visible() {
  // The header row never scrolls the table. Example: with 15 rows visible and top 1, row 16 makes
  // row 2 the top.
  if (row_ < 1) return;
  if (row_ < top_) {
    top_ = row_;
  } else if (row_ >= top_ + visible_) {
    top_ = row_ - visible_ + 1;
  }
}

bool Coordinate_Table::Leave_Cell() {
  // The header, the number column and an empty cell pass without a check; an emptied cell leaves
  // the list value unchanged.
  if (row_ < 1 || col_ < 1 || row_ >= Rows()) return true;
  const std::string& text = Cell(row_, col_);
  if (text.empty()) return true;
  const auto value = Parse_Number(text);
  if (!value) {
    app_.services.Message(std::string(msg::Only_Numeric));
    // Cell_Click and Enter ignore this false and move on anyway, with the old text restored.
    Text(row_, col_) = entered_text_;
    return false;
  }
  // Rounding through the six-decimal text makes the list hold what the cell shows, e.g. 0.12345678
  // becomes 0.123457.
  const double rounded = Parse_Number(Number_Text(*value)).value_or(*value);
  // Rows after the list are kept in the working list as far as it reaches.
  if (row_ > Max_Points) return true;
  auto& list = col_ == 1 ? app_.st.Edit_X : app_.st.Edit_Y;
  if (list[row_] != rounded) {
    list[row_] = rounded;
    Draw_Preview();
  }
  return true;
}

void Coordinate_Table::Cell_Click(int row, int col) {
  row = std::clamp(row, 0, Rows() - 1);
  col = std::clamp(col, 0, 2);
  // Clicking the current cell again does not leave it, so its typed text stays pending.
  if (row != row_ || col != col_) {
    Leave_Cell();
    row_ = row;
    col_ = col;
    Remember_Entry();
    Keep_Current_Visible();
  }
  Draw_Preview();
  Mark_Row(row_);
}

void Coordinate_Table::Key_Press(int key) {
  if (key == Enter_Key) {
    // Enter on the last row does nothing; otherwise it moves one row down in the same column.
    if (row_ + 1 >= Rows()) return;
    Leave_Cell();
    ++row_;
    Remember_Entry();
    Keep_Current_Visible();
    Draw_Preview();
    Mark_Row(row_);
    return;
  }
  if (row_ < 1 || col_ < 1) return;  // the header and the row numbers are not typed into
  std::string& text = Text(row_, col_);
  if (key == Backspace_Key) {
    if (!text.empty()) text.pop_back();
    hint_.clear();
  } else if (key == '-' || key == '.' || (key >= '0' && key <= '9')) {
    text.push_back(static_cast<char>(key));
    hint_.clear();
  } else {
    hint_ = msg::Cell_Keys;
  }
}

void Coordinate_Table::Scroll(int top_row) {
  top_ = std::clamp(top_row, 1, std::max(1, Rows() - 1));
  Draw_Preview();
  Mark_Row(row_);
}

void Coordinate_Table::Lost_Focus() { Draw_Preview(); }

void Coordinate_Table::Set_Visible_Rows(int rows) { visible_ = std::max(1, rows); }

bool Coordinate_Table::Take_Over_Entry() {
  // Unchanged cells return true without parsing; after a take-over the entry is remembered again,
  // so a second call finds no change.
  if (row_ < 1 || col_ < 1 || Cell(row_, col_) == entered_text_) return true;
  const bool taken = Leave_Cell();
  Remember_Entry();
  return taken;
}

void Coordinate_Table::Add_Coordinates() {
  Take_Over_Entry();
  const int r = row_;
  // Only rows of the list can take an insertion; the new point goes in at the current row.
  if (r < 1 || r > count_) return;
  if (count_ >= Max_Points) {
    app_.services.Message(msg::Coordinate_List_Full());
    return;
  }
  Airfoil_Store& st = app_.st;
  // The cell texts move with their points, so a blank cell stays blank.
  for (int i = count_; i >= r; --i) {
    st.Edit_X[i + 1] = st.Edit_X[i];
    st.Edit_Y[i + 1] = st.Edit_Y[i];
    Text(i + 1, 1) = Cell(i, 1);
    Text(i + 1, 2) = Cell(i, 2);
  }
  ++count_;
  // Row numbers belong to positions, so only the new last row needs one.
  Text(count_, 0) = Format(count_, "0");
  // The new point holds 0, 0, but its blank cells keep it out of the preview and the marks until
  // it is typed.
  st.Edit_X[r] = 0;
  st.Edit_Y[r] = 0;
  Text(r, 1).clear();
  Text(r, 2).clear();
  Set_Rows(count_ + Spare_Rows);
  Remember_Entry();

  // Show where the new point goes: between the points of the rows around it.
  Mark_Row(r - 1);
  Mark_Row(r + 1);
  // The red line joins the neighbouring points only when both are markable.
  if (Markable(r - 1) && Markable(r + 1)) {
    Guarded(app_, "Mark_Point", [&] {
      const Screen_Point a = Preview_Point(st, r - 1);
      const Screen_Point b = Preview_Point(st, r + 1);
      app_.picture.Line(a.x, a.y, b.x, b.y, Insert_Color);
    });
  }
}

void Coordinate_Table::Delete_Coordinates() {
  Take_Over_Entry();
  const int r = row_;
  if (r < 1 || r > count_) return;
  Airfoil_Store& st = app_.st;
  for (int i = r; i < count_; ++i) {
    st.Edit_X[i] = st.Edit_X[i + 1];
    st.Edit_Y[i] = st.Edit_Y[i + 1];
    Text(i, 1) = Cell(i + 1, 1);
    Text(i, 2) = Cell(i + 1, 2);
  }
  // The row number of the old last row is blanked by Set_Rows, since that row is now past the
  // list.
  --count_;
  Set_Rows(count_ + Spare_Rows);
  Remember_Entry();
  // Removing a point can leave neighbours coinciding, so the list is checked again; only the
  // warning and the selection matter here.
  Run_Checks();
  Draw_Preview();
}

bool Coordinate_Table::Delete_All() {
  // Only a Yes answer clears the list.
  if (app_.services.Message(std::string(msg::Delete_All_Coordinates), Buttons::Yes_No, Icon::None) != Answer::Yes) {
    return false;
  }
  // count_ is zeroed before Set_Rows, so every row from 1 on is blanked.
  count_ = 0;
  emptied_by_failure_ = false;
  top_ = 1;
  Set_Rows(Empty_Rows);
  Remember_Entry();
  Clear_Main_View(app_);
  return true;
}

}  // namespace corvane
