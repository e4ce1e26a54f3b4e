// File > Import > "Drawing Interchange (.dxf) ...": the "Import .dxf File" dialog. It asks
// for a drawing file at once, reports what the file holds (dxf_reader.h), shows each outline
// that forms an airfoil in the coordinate table and on the main picture and asks whether it
// is the one wanted; the accepted outline can then be edited, and OK stores it in the
// current slot.
#pragma once

#include <string>

#include "dialogs/coordinate_import_dialog.h"

namespace corvane {

class Dxf_Import_Dialog : public Coordinate_Import_Dialog {
 public:
  explicit Dxf_Import_Dialog(App& app) : Coordinate_Import_Dialog(app) {}

  std::string Caption() const override { return "Import .dxf File"; }

  // Opening: the copy of the slot, an empty table, then "&Open" at once.
  void Form_Load() override;
  // "&Open": choose a drawing file and read it. A cancelled chooser keeps the outline the
  // table shows, or shows the slot's points again when it shows none.
  void Open_Click() override;

  static constexpr const char* File_Filter = "All Files (*.*)|*.*|Drawing Files(*.dxf)|*.dxf";
  // Where the window opens, right of and below the main window's corner.
  static constexpr int Offset_Twips = 80;

 protected:
  std::string Help_Topic() const override { return "HelpImportdxf.htm"; }

 private:
  // Reads the file; the table ends with the accepted outline or empty.
  void DXF_File_Read(const std::string& path);
  // After a read that ended without an accepted outline.
  void Clear_Dialog();
};

}  // namespace corvane
