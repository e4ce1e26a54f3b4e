/*
 * Drives the drawing-file import. Open_Click clears the picture, asks for a file and records its
 * path in the dialog and in the slot's Data_File, then DXF_File_Read parses the text and passes on
 * the reader's messages. Each outline that forms an airfoil is offered in turn in the coordinate
 * table, and the first one not rejected is kept. A read that fails or finds no accepted outline
 * ends in Clear_Dialog, leaving an empty table flagged as a failed read.
 */
#include "dialogs/dxf_import_dialog.h"

#include "core/errors.h"
#include "core/file_choice.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/services.h"
#include "display/main_view.h"
#include "geometry_files/coordinate_file.h"
#include "geometry_files/dxf_reader.h"

namespace corvane {

void Dxf_Import_Dialog::Form_Load() { Open_Dialog(/*show_slot=*/false); }

void Dxf_Import_Dialog::Open_Click() {
  Guarded(app_, "mnuOpen_Click", [&] {
    Airfoil_Store& st = app_.st;
    st.Error_Flag = false;
    Clear_Main_View(app_);
    const std::string path = Choose_Import_File(File_Filter, 2);
    data_file_text_ = path;
    // A cancelled chooser gives an empty path, which is still stored as the slot's data file.
    st.Data_File[st.Airfoil] = path;
    if (path.empty()) {
      if (table_.Count() > 0) {
        table_.Draw_Preview();
      } else {
        Show_Slot();
      }
      return;
    }
    name_text_.clear();
    table_.Clear_List();
    DXF_File_Read(path);
  });
}

void Dxf_Import_Dialog::Clear_Dialog() {
  app_.st.Error_Flag = false;
  table_.Clear_List();
}

void Dxf_Import_Dialog::DXF_File_Read(const std::string& path) {
  const auto text = Read_Text_File(path);
  if (!text) {
    app_.services.Message(msg::Data_File_Unreadable(path));
    return;
  }
  Dxf_Reading reading;
  // When the parse run under Guarded does not complete, the whole dialog is cancelled.
  if (!Guarded(app_, "Form21.DXF_File_Read", [&] { reading = Read_Dxf_Text(*text); })) {
    Cancel_Click();
    return;
  }
  for (const std::string& message : reading.messages) app_.services.Message(message);
  if (reading.outcome != Dxf_Reading::Outcome::Read) {
    Clear_Dialog();
    return;
  }
  Airfoil_Store& st = app_.st;
  for (std::size_t a = 0; a < reading.airfoils.size(); ++a) {
    const Outline outline = Dxf_Airfoil(*text, reading, a);
    const int n = static_cast<int>(outline.x.size());
    for (int i = 1; i <= n; ++i) {
      // Outlines are indexed from 0; the working list from 1.
      st.Edit_X[i] = outline.x[static_cast<std::size_t>(i - 1)];
      st.Edit_Y[i] = outline.y[static_cast<std::size_t>(i - 1)];
    }
    table_.Show_List(n);
    table_.Select(0, 0);
    table_.Draw_Preview();
    Show_Now();
    // Only No rejects an outline, so any other answer keeps the one shown.
    if (app_.services.Message(std::string(msg::Dxf_Correct_Airfoil), Buttons::Yes_No, Icon::Question) !=
        Answer::No) {
      return;
    }
    table_.Clear_List();
  }
  // Reached when every outline was rejected or there were none.
  app_.services.Message(msg::Dxf_None_Imported());
  Clear_Dialog();
}

}  // namespace corvane
