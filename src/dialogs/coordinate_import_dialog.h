// What the three import dialogs (coordinate file, drawing file, x, y, z data) have in
// common: the data-file and name boxes, the coordinate table with its three buttons, the
// "&Open" and "&Help" menu, and OK and Cancel with the copy of the slot taken at opening.
// Each dialog adds its own reading ("&Open"), help topic and, if it needs one, a question
// before OK.
#pragma once

#include <functional>
#include <string>

#include "core/app.h"
#include "core/dialog.h"
#include "core/slot_snapshot.h"
#include "dialogs/coordinate_table.h"

namespace corvane {

class Coordinate_Import_Dialog : public Modal_Dialog {
 public:
  explicit Coordinate_Import_Dialog(App& app);

  Coordinate_Table& Table() { return table_; }
  const Coordinate_Table& Table() const { return table_; }
  // The data-file box (shown, not edited) and the airfoil name box.
  const std::string& Data_File_Text() const { return data_file_text_; }
  const std::string& Name_Text() const { return name_text_; }
  // Whether OK stored the table's points in the slot.
  bool Stored() const { return stored_; }

  // Events.
  void Name_Change(const std::string& text);
  virtual void Open_Click() = 0;
  void Help_Click();
  void Add_Click();
  void Delete_Click();
  void Delete_All_Click();
  void OK_Click();
  void Cancel_Click();

  // Set by the window: shows the dialog's state at once, while a handler is still running
  // (a dialog that asks about what its table shows calls it before the question).
  void Set_Show_Now(std::function<void()> show_now) { show_now_ = std::move(show_now); }

 protected:
  virtual std::string Help_Topic() const = 0;
  // A dialog's own question before OK; false returns to the dialog.
  virtual bool Confirm_OK() { return true; }
  // Keeps the slot's name and points for Cancel.
  void Take_Snapshot();
  // The opening steps every import dialog shares: the copy for Cancel, the empty table with
  // its first cell selected, the slot's points when `show_slot`; then "&Open" at once.
  void Open_Dialog(bool show_slot);
  // The open file chooser in the airfoil folder; remembers the folder ended in. Returns the
  // chosen path, or the empty text when the user cancelled.
  std::string Choose_Import_File(const char* filter, int filter_index);
  // Fills the table and the name box from the current slot when it holds points, draws the
  // preview and runs the checks.
  void Show_Slot();
  void Show_Now() {
    if (show_now_) show_now_();
  }

  App& app_;
  Coordinate_Table table_;
  Slot_Snapshot snapshot_;
  std::string data_file_text_;
  std::string name_text_;
  bool stored_ = false;

 private:
  std::function<void()> show_now_;
};

}  // namespace corvane
