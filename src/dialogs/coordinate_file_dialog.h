// File > "&Open ...": the "Airfoil Data File" dialog. It asks for a coordinate file at once,
// reads it into the coordinate table, previews and checks it; OK stores the points in the
// current slot.
#pragma once

#include <string>

#include "dialogs/coordinate_import_dialog.h"
#include "geometry_files/coordinate_file.h"

namespace corvane {

class Coordinate_File_Dialog : public Coordinate_Import_Dialog {
 public:
  explicit Coordinate_File_Dialog(App& app) : Coordinate_Import_Dialog(app) {}

  std::string Caption() const override { return "Airfoil Data File"; }

  // Opening: the copy of the slot, the table (from the slot when it holds points), then
  // "&Open" at once.
  void Form_Load() override;
  // "&Open": choose a coordinate file and read it.
  void Open_Click() override;

  static constexpr const char* File_Filter = " (*.dat) |*.dat| (*.cor) |*.cor|All Files (*.*)|*.*";

 protected:
  std::string Help_Topic() const override { return "HelpDataFiles.htm"; }

 private:
  // Reads the file into the table. Returns false when the file was not taken (it could not
  // be read, was refused, or holds more points than an airfoil can have and the user would
  // not have it re-spaced): the table stays as it was.
  bool Read_File(const std::string& path);
  // A file of more points than an airfoil can hold: asks whether to re-space it to the
  // largest spacing option and does so. False when the user says No (the file is refused)
  // or the re-spacing fails.
  bool Respace(Coordinate_File_Reading& reading);
};

}  // namespace corvane
