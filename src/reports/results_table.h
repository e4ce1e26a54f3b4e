// The table window "Results" of View > Tabulated Results: one read-only, multi-line text box
// with a vertical scroll bar, in "Courier New" at Screen_Font_Size, and the menu "&Print",
// "Save as CSV" (the coefficient table: its airfoil's polar), "&Copy" and "Method and
// &Accuracy" (the help page on how far the numbers can be trusted).
//
// The window opens modally with the main window's height as both its height and its width,
// Offset_Twips below and right of the main window's top-left corner. The text box fills the
// inner area from 1 % to 99 % of its width and from 2 % to 98 % of its height, after every
// resize too (not while the window is minimised).
#pragma once

#include <string>
#include <vector>

#include "core/app.h"
#include "core/dialog.h"
#include "reports/polar_csv.h"

namespace corvane {

class Results_Table_Dialog : public Modal_Dialog {
 public:
  static constexpr int Offset_Twips = 30;
  static constexpr const char* Font_Family = "Courier New";

  struct Box {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const Box&, const Box&) = default;
  };

  // `csv_slots`: the airfoils whose polar "Save as CSV" writes; none hides it. `marks`: the
  // lines of rows whose angle failed or separated, shaded in the window.
  Results_Table_Dialog(App& app, std::string text, std::vector<int> csv_slots = {},
                       std::vector<Marked_Row> marks = {});
  std::string Caption() const override { return "Results"; }

  // ---- Controls ----
  const std::string& Text() const { return text_; }
  bool Csv_Enabled() const { return !csv_slots_.empty(); }
  const std::vector<Marked_Row>& Marks() const { return marks_; }
  double Font_Size() const;
  const Box& Text_Box() const { return text_box_; }

  // ---- Events ----
  // Opening: no print is asked for yet.
  void Form_Load() override;
  // The window's inner area changed to width x height.
  void Form_Resize(int width, int height, bool minimized);
  // "&Print": asks for the text to be printed and hides the window; the command that showed
  // the window prints once it has closed.
  void mnuPrint_Click();
  // "Save as CSV": asks for a file, proposing the airfoil's name + " Polar.csv", and writes
  // the polar of the table's airfoil there.
  void mnuSaveCsv_Click();
  // "&Copy": what goes to the clipboard: the text selected, or the whole table when nothing
  // is; lines end in LF.
  std::string Copy_Text(const std::string& selection) const;
  // "Method and &Accuracy": the help page on the method and how far to trust its numbers.
  void mnuAccuracy_Click();

  static constexpr const char* Accuracy_Topic = "HelpAccuracy.htm";

 private:
  App& app_;
  std::string text_;
  std::vector<int> csv_slots_;
  std::vector<Marked_Row> marks_;
  Box text_box_;
};

}  // namespace corvane
