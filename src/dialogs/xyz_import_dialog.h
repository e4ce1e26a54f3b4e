// File > Import > "X, Y, Z  Data ...": the "Import x,y.z data" dialog. It asks for a point
// file at once, reads it (xyz_file.h), asking the user about anything doubtful on the way,
// turns the points into a unit-chord outline and shows it in the coordinate table, from
// where OK stores it in the current slot.
#pragma once

#include <string>

#include "dialogs/coordinate_import_dialog.h"

namespace corvane {

class Xyz_Import_Dialog : public Coordinate_Import_Dialog {
 public:
  explicit Xyz_Import_Dialog(App& app) : Coordinate_Import_Dialog(app) {}

  std::string Caption() const override { return "Import x,y.z data"; }

  // Opening: the copy of the slot, the table (from the slot when it holds points), then
  // "&Open" at once.
  void Form_Load() override;
  // "&Open": choose a point file and read it.
  void Open_Click() override;

  // The user went on past a warning that the file may not hold x, y, z points.
  bool Doubtful_Data() const { return doubtful_; }

  static constexpr const char* File_Filter = "All Files (*.*)|*.*";

 protected:
  std::string Help_Topic() const override { return "HelpImportxyz.htm"; }
  // Doubtful data still in the table is confirmed first.
  bool Confirm_OK() override;

 private:
  void Read_File(const std::string& path);
  // Empties the table after a reading that was given up.
  void Abandon();

  bool doubtful_ = false;
};

}  // namespace corvane
