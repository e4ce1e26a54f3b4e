#include "reports/results_table.h"

#include <cmath>

#include "core/errors.h"
#include "core/help.h"
#include "reports/polar_csv.h"
#include "reports/result_commands.h"

namespace corvane {

Results_Table_Dialog::Results_Table_Dialog(App& app, std::string text, std::vector<int> csv_slots,
                                           std::vector<Marked_Row> marks)
    : app_(app), text_(std::move(text)), csv_slots_(std::move(csv_slots)), marks_(std::move(marks)) {}

double Results_Table_Dialog::Font_Size() const { return app_.st.Screen_Font_Size; }

void Results_Table_Dialog::Form_Load() { app_.st.Print_Requested = false; }

void Results_Table_Dialog::Form_Resize(int width, int height, bool minimized) {
  if (minimized) return;
  const auto part = [](int whole, double fraction) { return static_cast<int>(std::lround(whole * fraction)); };
  text_box_.Left = part(width, 0.01);
  text_box_.Top = part(height, 0.02);
  text_box_.Width = part(width, 0.99) - text_box_.Left;
  text_box_.Height = part(height, 0.98) - text_box_.Top;
}

void Results_Table_Dialog::mnuPrint_Click() {
  app_.st.Print_Requested = true;
  Close();
}

void Results_Table_Dialog::mnuSaveCsv_Click() {
  if (!Csv_Enabled()) return;
  const std::vector<int> slots = csv_slots_;
  Guarded(app_, "mnuSaveCsv_Click", [&] {
    Save_Results_Text(app_, app_.st.Airfoil_Name[slots.front()] + " Polar.csv", Csv_Filter,
                      [&](const Airfoil_Store& st) { return Polar_Csv_Text_For(st, slots); });
  });
}

std::string Results_Table_Dialog::Copy_Text(const std::string& selection) const {
  std::string text = selection.empty() ? text_ : selection;
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return lines;
}

void Results_Table_Dialog::mnuAccuracy_Click() {
  Guarded(app_, "mnuHelp_Click", [&] { Open_Help(app_, Accuracy_Topic); });
}

}  // namespace corvane
