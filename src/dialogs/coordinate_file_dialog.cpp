/*
 * Reads an airfoil coordinate file into the shared import dialog's table. Open_Click chooses the
 * file. Read_File parses it and, through Respace, shrinks an outline that has too many points. The
 * table is then filled, previewed and checked. Form_Load passes show_slot true, so the table
 * starts from the slot's own points before the chooser opens.
 */
#include "dialogs/coordinate_file_dialog.h"

#include "core/errors.h"
#include "core/file_choice.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/services.h"
#include "dialogs/coordinate_spacing.h"
#include "geometry_files/coordinate_file.h"

namespace corvane {

void Coordinate_File_Dialog::Form_Load() { Open_Dialog(/*show_slot=*/true); }

void Coordinate_File_Dialog::Open_Click() {
  Guarded(app_, "mnuOpen_Click", [&] {
    Airfoil_Store& st = app_.st;
    st.Error_Flag = false;
    const std::string path = Choose_Import_File(File_Filter, 1);
    // Cancelling the chooser clears the file box and the slot's data-file name but leaves the
    // table alone.
    if (path.empty()) {
      data_file_text_.clear();
      st.Data_File[st.Airfoil].clear();
      return;
    }
    // A file that is not taken stops here, with the table as it was.
    if (!Read_File(path)) return;
    table_.Select(0, 0);
    table_.Draw_Preview();
    table_.Run_Checks();
  });
}

bool Coordinate_File_Dialog::Read_File(const std::string& path) {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  const auto text = Read_Text_File(path);
  if (!text) {
    app_.services.Message(msg::Data_File_Unreadable(path));
    return false;
  }
  Coordinate_File_Reading reading = Parse_Coordinate_File(*text);
  if (reading.outcome == Coordinate_File_Reading::Outcome::Refused) {
    for (const auto& message : reading.messages) app_.services.Message(message);
    return false;
  }
  // The messages about the excess are shown first and then cleared, so they are not shown again
  // below.
  if (reading.outcome == Coordinate_File_Reading::Outcome::Too_Many) {
    for (const auto& message : reading.messages) app_.services.Message(message);
    reading.messages.clear();
    if (!Respace(reading)) return false;
  }
  data_file_text_ = path;
  st.Data_File[slot] = path;
  st.Airfoil_Name[slot] = reading.name;
  for (const auto& message : reading.messages) app_.services.Message(message);
  // A failed parse still records the path and name and shows its messages, but empties the table.
  if (reading.outcome == Coordinate_File_Reading::Outcome::Failed) {
    table_.Clear_List();
    return true;
  }
  name_text_ = reading.name;
  const int n = static_cast<int>(reading.x.size());
  // Table rows count from 1: row i comes from reading entry i - 1.
  for (int i = 1; i <= n; ++i) {
    st.Edit_X[i] = reading.x[static_cast<std::size_t>(i - 1)];
    st.Edit_Y[i] = reading.y[static_cast<std::size_t>(i - 1)];
  }
  table_.Show_List(n);
  return true;
}

bool Coordinate_File_Dialog::Respace(Coordinate_File_Reading& reading) {
  const int count = static_cast<int>(reading.x.size());
  if (app_.services.Message(msg::Respace_Question(count), Buttons::Yes_No, Icon::Question) == Answer::No) {
    app_.services.Message(msg::Too_Many_File_Points());
    return false;
  }
  // The outline is re-spaced to the largest point count among the spacing dialog's options.
  auto spaced = Respace_Outline(app_, reading.x, reading.y, Coordinate_Spacing_Dialog::Option_Points.back());
  if (!spaced) {
    app_.services.Message(msg::Spline_Coefficients_Failed());
    return false;
  }
  reading.x = std::move(spaced->x);
  reading.y = std::move(spaced->y);
  // Marked Read so that Read_File goes on as with an ordinary file.
  reading.outcome = Coordinate_File_Reading::Outcome::Read;
  return true;
}

}  // namespace corvane
