#include "reports/printing.h"

#include "core/errors.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/services.h"

namespace corvane {

void GenericPrint(App& app) {
  Services& services = app.services;
  bool printed = false;
  Quietly([&] {
    if (!services.Printer_Dialog()) return;
    services.Printer_End_Document();
    printed = true;
  });
  if (!printed) Quietly([&] { services.Printer_Discard(); });
}

void Print_Text(App& app, const std::string& text) {
  const Airfoil_Store& st = app.st;
  Services& services = app.services;
  Output_Surface& printer = services.Printer();
  services.Printer_Discard();
  services.Printer_Set_Landscape(false);
  printer.Set_Draw_Width(st.Printer_Parameter_Width);
  printer.Set_Font_Size(st.Printer_Font_Size);
  printer.Set_Font_Bold(false);
  printer.Set_Fore_Color(Black);
  printer.Set_Current_X(0);
  printer.Set_Current_Y(0);

  const double page_height = printer.Scale_Height();
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find(CRLF, start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end == text.size() ? end : end + CRLF.size();
    // A line that does not fit under the ones already on the page starts the next page.
    if (printer.Current_Y() > 0 && printer.Current_Y() + printer.Text_Height(line) > page_height) {
      services.Printer_New_Page();
      printer.Set_Current_Y(0);
    }
    printer.Set_Current_X(0);
    printer.Print(line);
  }
  GenericPrint(app);
}

}  // namespace corvane
