// The editable coordinate table of the import dialogs (coordinate file, drawing file and
// x, y, z data): the three-column table over the working list Edit_X, Edit_Y, its editing
// rules, the preview of the list on the main picture and the checks of the list.
//
// A dialog owns one table, forwards the table's events to it (cell clicked or reached with
// the arrow keys, key typed, scrolled, focus lost) and its three buttons. Row 0 is the
// header and column 0 holds the row numbers; rows 1..N are the points, and the table always
// has N + 10 rows (260 when it is empty), the rows after N blank.
//
// The list length N is held here while the dialog is open; the slot itself is written only
// by the dialog's OK (see coordinate_import_dialog.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/output_surface.h"

namespace corvane {

class Coordinate_Table {
 public:
  static constexpr int Empty_Rows = 260;
  static constexpr int Spare_Rows = 10;
  // Widths of the three columns as fractions of the table width.
  static constexpr std::array<double, 3> Column_Widths{0.095, 0.42, 0.42};
  static constexpr RGB Mark_Color{255, 128, 128};
  static constexpr RGB Insert_Color{255, 0, 0};
  static constexpr double Mark_Radius = 4;
  static constexpr int Enter_Key = 13;
  static constexpr int Backspace_Key = 8;

  explicit Coordinate_Table(App& app);

  // ---- What the view shows ---------------------------------------------------------
  int Rows() const { return static_cast<int>(cells_.size()); }
  const std::string& Cell(int row, int col) const;
  bool Blank(int row, int col) const { return Cell(row, col).empty(); }
  // The current cell; (0, 0) when none of the points is current.
  int Row() const { return row_; }
  int Col() const { return col_; }
  // The first point row shown at the top of the table.
  int Top_Row() const { return top_; }
  // The number of points N in the list.
  int Count() const { return count_; }

  // ---- Set up by the dialogs -----------------------------------------------------------
  // Header texts, 260 blank rows, an empty list, the selection at (0, 0).
  void Prepare();
  // Fills the working list and the table from the current slot, if it holds points.
  // Returns whether it did.
  bool Load_Slot();
  // Shows points 1..n of the working list: N := n, n + 10 rows.
  void Show_List(int n);
  // Empties the list after a failed read: N := 0, 260 blank rows, the selection at (0, 0),
  // the picture cleared.
  void Clear_List();
  // Whether the list is empty because a read failed (not because the user deleted it all).
  bool Emptied_By_Failed_Read() const { return count_ == 0 && emptied_by_failure_; }
  // Puts the current cell at (row, col) for the program (no entry is taken over).
  void Select(int row, int col);

  // ---- Preview on the main picture -------------------------------------------------------
  // The points of rows 1..N joined by black lines; rows with a blank cell are passed over.
  void Draw_Preview();
  // A pink circle on the point of a row of the list whose cells are both filled.
  void Mark_Row(int row);

  // ---- Checks ----------------------------------------------------------------------------
  // Warns about x going backwards on the upper surface or two coinciding points, scrolling
  // to the place and selecting the row. Returns false when it warned.
  bool Run_Checks();
  // The first row of the list with a blank cell, 0 when there is none.
  int First_Blank_Row() const;
  // Scrolls so that `top` is the first row shown (row 1 when top < 1) and selects `row`.
  void Point_Out(int top, int row);

  // ---- Events ------------------------------------------------------------------------------
  // The user made (row, col) the current cell (a click, or the arrow keys): the entry in the
  // cell left is taken over, then the preview is redrawn and the row's point marked.
  void Cell_Click(int row, int col);
  // A key typed in the table (character code; Enter_Key, Backspace_Key). A key a cell does
  // not take changes nothing, and the typing hint says what it takes.
  void Key_Press(int key);
  // What the cells take, after a key was refused; empty again once a key is taken or another
  // cell is entered.
  const std::string& Typing_Hint() const { return hint_; }
  // The user scrolled the table to show `top_row` first.
  void Scroll(int top_row);
  void Lost_Focus();
  // How many rows the view shows at once (keeps the current row in view).
  void Set_Visible_Rows(int rows);
  // Takes over what was typed into the current cell since it was entered, as leaving the
  // cell would. Returns false when the entry was rejected.
  bool Take_Over_Entry();

  // The buttons.
  void Add_Coordinates();
  void Delete_Coordinates();
  // Asks first; returns true when the list was cleared (the dialog then empties its name
  // and data-file boxes).
  bool Delete_All();

 private:
  std::string& Text(int row, int col);
  void Set_Rows(int rows);
  void Write_Row(int row);
  void Remember_Entry();
  bool Leave_Cell();
  void Keep_Current_Visible();
  void Set_Preview_Scale();
  bool Markable(int row) const;

  App& app_;
  std::vector<std::array<std::string, 3>> cells_;
  int row_ = 0;
  int col_ = 0;
  int top_ = 1;
  int visible_ = 15;
  int count_ = 0;
  std::string entered_text_;  // the current cell's text when it was entered
  std::string hint_;
  bool emptied_by_failure_ = false;
};

}  // namespace corvane
