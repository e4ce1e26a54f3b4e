/*
 * Holds what the three import dialogs share around a Coordinate_Table. The constructor and
 * Open_Dialog copy the slot for Cancel. Open_Dialog also prepares the table and then calls the
 * subclass's Open_Click. OK writes the table to the slot only after the pending entry, the
 * subclass's Confirm_OK, the name question and the blank-row check all pass; Cancel restores the
 * copy. Handlers run inside Guarded under their event names.
 */
#include "dialogs/coordinate_import_dialog.h"

#include "core/lifecycle.h"

#include "core/file_choice.h"

#include "core/errors.h"
#include "core/help.h"
#include "core/messages.h"
#include "core/services.h"
#include "display/main_view.h"

namespace corvane {

// The copy is taken here too, so Cancel has one even before Form_Load runs.
Coordinate_Import_Dialog::Coordinate_Import_Dialog(App& app) : app_(app), table_(app) { Take_Snapshot(); }

void Coordinate_Import_Dialog::Open_Dialog(bool show_slot) {
  Guarded(app_, "Form_Load", [&] {
    Take_Snapshot();
    table_.Prepare();
    if (show_slot) Show_Slot();
    table_.Select(0, 0);
  });
  // Open_Click is called after the guarded opening steps, outside their guard.
  Open_Click();
}

std::string Coordinate_Import_Dialog::Choose_Import_File(const char* filter, int filter_index) {
  Airfoil_Store& st = app_.st;
  File_Request request;
  request.Mode = File_Mode::Open;
  request.Start_Folder = st.Airfoil_Folder;
  request.Filter = filter;
  request.Filter_Index = filter_index;
  const File_Choice choice = Choose_File(app_, request);
  // A choice that is not Chosen returns empty text and leaves the folder unchanged.
  if (choice.Outcome != File_Outcome::Chosen) return {};
  st.Airfoil_Folder = choice.Folder;
  SaveDirectoryInformation(app_);
  return choice.Path;
}

void Coordinate_Import_Dialog::Take_Snapshot() { snapshot_ = Slot_Snapshot::Take(app_.st, app_.st.Airfoil); }

void Coordinate_Import_Dialog::Show_Slot() {
  // An empty slot leaves the name, the preview and the checks as they were.
  if (!table_.Load_Slot()) return;
  name_text_ = app_.st.Airfoil_Name[app_.st.Airfoil];
  table_.Draw_Preview();
  table_.Run_Checks();
}

void Coordinate_Import_Dialog::Name_Change(const std::string& text) { name_text_ = text; }

void Coordinate_Import_Dialog::Help_Click() {
  Guarded(app_, "mnuHelp_Click", [&] { Open_Help(app_, Help_Topic()); });
}

void Coordinate_Import_Dialog::Add_Click() {
  Guarded(app_, "cmdAddCoordinates_Click", [&] { table_.Add_Coordinates(); });
}

void Coordinate_Import_Dialog::Delete_Click() {
  Guarded(app_, "cmdDeleteCoordinates_Click", [&] { table_.Delete_Coordinates(); });
}

void Coordinate_Import_Dialog::Delete_All_Click() {
  Guarded(app_, "cmdDeleteAll_Click", [&] {
    // When Delete_All does not go ahead, the name and file boxes keep their text.
    if (!table_.Delete_All()) return;
    name_text_.clear();
    data_file_text_.clear();
  });
}

void Coordinate_Import_Dialog::OK_Click() {
  Guarded(app_, "cmdOK_Click", [&] {
    Airfoil_Store& st = app_.st;
    const int slot = st.Airfoil;
    // What was typed into the current cell counts, as if the cell had been left.
    if (!table_.Take_Over_Entry()) return;
    if (!Confirm_OK()) return;
    const int n = table_.Count();
    // A table emptied by a failed read means nothing was read, so the slot copy is restored.
    if (n == 0 && table_.Emptied_By_Failed_Read()) {
      Cancel_Click();  // nothing was read: the slot stays as it was
      return;
    }
    st.Dialog_OK = true;
    // A table emptied on purpose is accepted: the count becomes 0 and Dialog_OK is true, but the
    // point arrays are not touched.
    if (n == 0) {
      st.Foil_Data_Count[slot] = 0;  // the slot stays empty
      Close();
      return;
    }
    // With no name, any answer except No returns to the dialog; No goes on and stores the airfoil
    // without a name.
    if (name_text_.empty() &&
        app_.services.Message(msg::No_Airfoil_Name(), Buttons::Yes_No, Icon::Question) != Answer::No) {
      return;
    }
    if (const int blank = table_.First_Blank_Row(); blank != 0) {
      app_.services.Message(msg::Blank_Data(blank));
      // Point_Out gets a first row two above the blank one, or 1 for rows under 4: row 10 gives 8,
      // and row 2 gives 1.
      table_.Point_Out(blank < 4 ? 1 : blank - 2, blank);
      return;
    }
    st.Airfoil_Name[slot] = name_text_;
    const double chord = st.Chord[slot];
    for (int i = 1; i <= n; ++i) {
      // Table values are chord fractions from the leading edge, while the slot holds lengths about
      // mid-chord: x/c 0.25 with chord 4 stores -1.
      st.Foil_X[slot][i] = (st.Edit_X[i] - 0.5) * chord;
      st.Foil_Y[slot][i] = st.Edit_Y[i] * chord;
    }
    st.Foil_Data_Count[slot] = static_cast<std::int16_t>(n);
    stored_ = true;
    Close();
  });
}

void Coordinate_Import_Dialog::Cancel_Click() {
  Airfoil_Store& st = app_.st;
  st.Dialog_OK = false;
  // The preview is cleared before the slot copy is put back.
  Quietly([&] { Clear_Main_View(app_); });
  snapshot_.Restore(st, st.Airfoil);
  Close();
}

}  // namespace corvane
