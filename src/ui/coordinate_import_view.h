// The window of the import dialogs (coordinate file, drawing file, x, y, z data): the menu
// "&Open" and "&Help", the data-file and name boxes, the coordinate table and its buttons,
// Cancel and OK. It forwards every event to the dialog logic and re-reads it afterwards.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/coordinate_import_dialog.h"
#include "ui/coordinate_table_view.h"
#include "ui/dialog_view.h"

namespace corvane::ui {

class Coordinate_Import_View : public Dialog_View {
 public:
  // Opens `offset_twips` right of and below the main window's corner.
  Coordinate_Import_View(Coordinate_Import_Dialog& logic, QWidget* parent, int offset_twips = 30);
  ~Coordinate_Import_View() override;

  Coordinate_Table_View* Table_View() const { return table_; }
  QLineEdit* File_Box() const { return file_box_; }
  QLineEdit* Name_Box() const { return name_box_; }
  // The line that tells what a cell takes after a key was refused.
  QLabel* Typing_Hint() const { return hint_; }
  QPushButton* Button(const QString& caption) const;

  // Shows the logic's state; closes the window once the logic has closed.
  void Show_State() override;

 private:
  void Cancel_Event() override { logic_.Cancel_Click(); }

  Coordinate_Import_Dialog& logic_;
  QLineEdit* file_box_ = nullptr;
  QLineEdit* name_box_ = nullptr;
  Coordinate_Table_View* table_ = nullptr;
  QLabel* hint_ = nullptr;
};

}  // namespace corvane::ui
