#include "reports/result_commands.h"

#include <functional>

#include "core/errors.h"
#include "core/file_choice.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/whole_file.h"
#include "reports/coefficient_report.h"
#include "reports/polar_csv.h"
#include "reports/printing.h"
#include "reports/results_table.h"
#include "reports/surface_report.h"

namespace corvane {

namespace {

void Show_Table(App& app, const std::string& text, std::vector<int> csv_slots = {},
                std::vector<Marked_Row> marks = {}) {
  Airfoil_Store& st = app.st;
  Results_Table_Dialog dialog(app, text, std::move(csv_slots), std::move(marks));
  app.services.Show_Modal(dialog);
  if (st.Print_Requested) Print_Text(app, dialog.Text());
  st.Print_Requested = false;
}

}  // namespace

void Save_Results_Text(App& app, const std::string& proposed_name, const char* filter,
                       const std::function<std::string(const Airfoil_Store&)>& build) {
  Airfoil_Store& st = app.st;
  File_Request request;
  request.Mode = File_Mode::Save;
  request.Start_Folder = st.Results_Folder;
  request.Filter = filter;
  request.Filter_Index = 2;
  request.Proposed_Name = proposed_name;
  const File_Choice choice = Choose_File(app, request);
  if (choice.Outcome == File_Outcome::Cancelled) return;
  if (choice.Outcome == File_Outcome::Chosen) {
    st.Results_Folder = choice.Folder;
    app.services.Message(choice.Path, Buttons::OK, Icon::Information);
    bool written = false;
    Quietly([&] { written = Write_Whole_File(choice.Path, build(st)); });
    if (written) {
      SaveDirectoryInformation(app);
      return;
    }
  }
  app.services.Message(msg::Invalid_File_Name());
}

void mnuViewResults_Click(App& app) {
  if (!app.st.Current_Filled()) return;
  Guarded(app, "mnuViewResults_Click",
          [&] {
            const int s = app.st.Airfoil;
            Show_Table(app, Coefficients_Table_Text(app.st, s), {s}, Coefficients_Table_Marks(app.st, s));
          });
}

void mnuViewvsChord_Click(App& app) {
  if (!app.st.Current_Filled()) return;
  Guarded(app, "mnuViewvsChord_Click", [&] { Show_Table(app, Surface_Table_Text(app.st, app.st.Airfoil)); });
}

void mnuFileSaveCoefficients_Click(App& app) {
  if (!app.st.Current_Filled()) return;
  Save_Results_Text(app, Coefficients_File_Name(app.st), Text_Filter, Coefficients_File_Text);
}

void mnuFileSaveSurface_Click(App& app) {
  if (!app.st.Current_Filled()) return;
  Save_Results_Text(app, Surface_File_Name(app.st), Text_Filter, Surface_File_Text);
}

void mnuFileSavePolarCsv_Click(App& app) {
  if (!app.st.Current_Filled()) return;
  Save_Results_Text(app, Polar_Csv_File_Name(app.st), Csv_Filter,
                    [](const Airfoil_Store& st) { return Polar_Csv_Text(st); });
}

}  // namespace corvane
