/*
 * Reads a user-chosen point file into the edit arrays and shows it in the coordinate table,
 * starting the choice as soon as the dialog opens. Read_File passes each question from the reader
 * to the user. Every failed, refused or given-up reading goes through Abandon, which empties the
 * table and clears the flags. Confirm_OK then checks doubtful_, the answer recorded from the last
 * reading, before OK stores the table.
 */
#include "dialogs/xyz_import_dialog.h"

#include "core/errors.h"
#include "core/file_choice.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/services.h"
#include "display/main_view.h"
#include "geometry_files/coordinate_file.h"
#include "geometry_files/xyz_file.h"

namespace corvane {

void Xyz_Import_Dialog::Form_Load() { Open_Dialog(/*show_slot=*/true); }

void Xyz_Import_Dialog::Open_Click() {
  Guarded(app_, "mnuOpen_Click", [&] {
    Airfoil_Store& st = app_.st;
    // Both flags are cleared before each choice so that a previous file's error or doubt does not
    // carry over to the next one.
    st.Error_Flag = false;
    doubtful_ = false;
    Clear_Main_View(app_);
    const std::string path = Choose_Import_File(File_Filter, 1);
    data_file_text_ = path;
    // The slot's file name is stored even when the choice is cancelled, so an empty choice clears
    // it.
    st.Data_File[st.Airfoil] = path;
    table_.Select(0, 0);
    if (path.empty()) {
      // The table keeps its list; the preview was cleared with the picture.
      if (table_.Count() > 0) table_.Draw_Preview();
      return;
    }
    name_text_.clear();
    Read_File(path);
  });
}

void Xyz_Import_Dialog::Abandon() {
  app_.st.Error_Flag = false;
  doubtful_ = false;
  table_.Clear_List();
}

void Xyz_Import_Dialog::Read_File(const std::string& path) {
  const auto text = Read_Text_File(path);
  if (!text) {
    app_.services.Message(msg::Data_File_Unreadable(path));
    Abandon();
    return;
  }
  // A question that only informs is shown and reading goes on; a yes/no question goes on unless
  // answered No.
  const Xyz_Reading reading = Read_Xyz_Text(*text, [&](const Xyz_Question& question) {
    if (!question.Asks()) {
      app_.services.Message(question.Text());
      return true;
    }
    return app_.services.Message(question.Text(), Buttons::Yes_No, Icon::Question) != Answer::No;
  });
  switch (reading.outcome) {
    case Xyz_Reading::Outcome::Read:
      break;
    case Xyz_Reading::Outcome::Refused:
      app_.services.Message(msg::Too_Many_File_Points());
      Abandon();
      return;
    case Xyz_Reading::Outcome::Not_Airfoil:
      app_.services.Message(msg::Xyz_Not_An_Airfoil());
      Abandon();
      return;
    case Xyz_Reading::Outcome::Abandoned:
      Abandon();
      return;
  }
  doubtful_ = reading.doubtful;
  Airfoil_Store& st = app_.st;
  const int n = static_cast<int>(reading.outline.x.size());
  // The edit arrays start at index 1 and the outline vectors at 0, so point i comes from element i
  // - 1.
  for (int i = 1; i <= n; ++i) {
    st.Edit_X[i] = reading.outline.x[static_cast<std::size_t>(i - 1)];
    st.Edit_Y[i] = reading.outline.y[static_cast<std::size_t>(i - 1)];
  }
  table_.Show_List(n);
  table_.Select(0, 0);
  table_.Draw_Preview();
  table_.Run_Checks();
}

bool Xyz_Import_Dialog::Confirm_OK() {
  if (!doubtful_ || table_.Count() == 0) return true;
  return app_.services.Message(msg::Xyz_Doubtful_Data(), Buttons::Yes_No, Icon::Question) != Answer::No;
}

}  // namespace corvane
