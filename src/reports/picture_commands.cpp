/*
 * Prints and saves the main view, and provides the image-save flow that the chart window also
 * uses. Save_Picture_Image asks for a file name and, when one is chosen, remembers its folder and
 * picks the format from the typed extension or the chosen filter. It shows the target path, writes
 * the picture with the given redraw for vector pages, and returns an outcome that each caller
 * turns into messages.
 */
#include "reports/picture_commands.h"

#include <iterator>

#include "core/errors.h"
#include "core/file_choice.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/services.h"
#include "display/main_view.h"
#include "reports/printing.h"

namespace corvane {

void mnuPrint_Click(App& app) {
  // Nothing is printed when the selected slot is empty.
  if (!app.st.Current_Filled()) return;
  Services& services = app.services;
  const bool drawn = Guarded(app, "mnuPrint_Click", [&] {
    // The previous page is discarded before the new page's font, colour, pen and landscape
    // orientation are set.
    services.Printer_Discard();
    Output_Surface& page = services.Printer();
    page.Set_Font_Size(app.st.Printer_Font_Size);
    page.Set_Font_Bold(false);
    page.Set_Fore_Color(Black);
    page.Set_Current_X(0);
    page.Set_Current_Y(0);
    services.Printer_Set_Landscape(true);
    Print_Main_View(app, page);
    GenericPrint(app);
  });
  // A page left half drawn is never printed later.
  if (!drawn) Quietly([&] { services.Printer_Discard(); });
}

namespace {

struct Picture_Extension {
  const char* extension;
  Picture_Format format;
};
// In the order of Picture_Filter after "All Files".
constexpr Picture_Extension Picture_Extensions[] = {
    {".bmp", Picture_Format::Bitmap},
    {".png", Picture_Format::Png},
    {".svg", Picture_Format::Svg},
    {".pdf", Picture_Format::Pdf},
};

// The file name's extension in lower case ("" when it has none).
std::string Lower_Extension(const std::string& path) {
  // A dot before the last '/' belongs to a folder name, so "out.v2/plot" has no extension, while
  // "Plot.PNG" gives ".png".
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot);
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

}  // namespace

Picture_Target Picture_Target_Of(const std::string& path, int filter_index) {
  const std::string extension = Lower_Extension(path);
  for (const auto& known : Picture_Extensions) {
    // A known extension keeps the path unchanged; otherwise the filter's extension is appended, so
    // "wing.txt" with filter 4 becomes "wing.txt.svg".
    if (extension == known.extension) return {path, known.format};
  }
  const int chosen = filter_index - 2;  // "All Files" and anything unknown give a bitmap
  const auto& added = chosen >= 0 && chosen < static_cast<int>(std::size(Picture_Extensions))
                          ? Picture_Extensions[chosen]
                          : Picture_Extensions[0];
  return {path + added.extension, added.format};
}

Image_Save Save_Picture_Image(App& app, Output_Surface& picture, const std::string& proposed_name,
                              const std::function<void(Output_Surface&)>& redraw) {
  Airfoil_Store& st = app.st;
  File_Request request;
  request.Mode = File_Mode::Save;
  request.Start_Folder = st.Results_Folder;
  request.Filter = Picture_Filter;
  // The dialog proposes the bitmap filter first.
  request.Filter_Index = 2;
  request.Proposed_Name = proposed_name;
  const File_Choice choice = Choose_File(app, request);
  switch (choice.Outcome) {
    case File_Outcome::Cancelled: return {Image_Save::Outcome::Cancelled, {}};
    case File_Outcome::Failed: return {Image_Save::Outcome::Name_Refused, {}};
    case File_Outcome::Chosen: break;
  }
  // The folder is remembered only when a file was chosen.
  st.Results_Folder = choice.Folder;
  const Picture_Target target =
      Picture_Target_Of(choice.Path, choice.Filter_Index != 0 ? choice.Filter_Index : request.Filter_Index);
  app.services.Message(target.path, Buttons::OK, Icon::Information);
  bool written = false;
  // written stays false unless Save_Picture_As returns true inside Quietly, and the path is then
  // reported as not written.
  Quietly([&] { written = app.services.Save_Picture_As(picture, target.path, target.format, redraw); });
  return {written ? Image_Save::Outcome::Saved : Image_Save::Outcome::Not_Written, target.path};
}

void mnuSaveImage_Click(App& app) {
  if (!app.st.Current_Filled()) return;
  // A vector page gets the main view drawn anew on it, as on the picture.
  const auto redraw = [&app](Output_Surface& page) {
    App on_page{app.st, app.win, app.services, page};
    Display(on_page);
  };
  const Image_Save saved =
      Save_Picture_Image(app, app.picture, app.st.Airfoil_Name[app.st.Airfoil] + ".bmp", redraw);
  if (saved.outcome == Image_Save::Outcome::Name_Refused) app.services.Message(msg::Invalid_File_Name());
  if (saved.outcome == Image_Save::Outcome::Not_Written) app.services.Message(msg::File_Not_Written(saved.path));
}

}  // namespace corvane
