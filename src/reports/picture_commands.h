// The main window's output commands: File > "&Print" (the header and the view shown, on a
// landscape page) and File > Save > "Image" (the main picture as a bitmap, PNG, SVG or PDF);
// and the picture saving that the chart window shares.
#pragma once

#include <functional>
#include <string>

#include "core/app.h"
#include "core/services.h"

namespace corvane {

class Output_Surface;

// File > "&Print": discards any pending page, then draws the header and the ticked view of
// the current slot on a landscape page in the printer's "Courier New" at Printer_Font_Size,
// and finishes the print job. Does nothing while the current slot is empty.
void mnuPrint_Click(App& app);

// File > Save > "Image": saves the main picture, proposing the current airfoil's name +
// ".bmp". Does nothing while the current slot is empty. Cancel ends silently; a proposed
// name the chooser refuses shows the message about invalid characters in the name, a file
// that could not be written the message naming it.
void mnuSaveImage_Click(App& app);

// The save chooser's filter of pictures: the bitmap first (chosen at start), then PNG, SVG, PDF.
inline constexpr const char* Picture_Filter =
    "All Files (*.*)|*.*|Text Files(*.bmp)|*.bmp|PNG Files(*.png)|*.png|SVG Files(*.svg)|*.svg|"
    "PDF Files(*.pdf)|*.pdf|";

struct Picture_Target {
  std::string path;
  Picture_Format format = Picture_Format::Bitmap;
  friend bool operator==(const Picture_Target&, const Picture_Target&) = default;
};

// What a chosen name and filter (1-based in Picture_Filter) ask for. The name's own
// extension, .bmp, .png, .svg or .pdf in any case, decides. A name without one of these gets
// the extension of the filter chosen added (a bitmap's for "All Files"), so that the name
// always tells the format written.
Picture_Target Picture_Target_Of(const std::string& path, int filter_index);

struct Image_Save {
  enum class Outcome { Saved, Cancelled, Name_Refused, Not_Written };
  Outcome outcome = Outcome::Cancelled;
  std::string path;
};

// Asks for a picture file in Results_Folder (which then becomes the folder the user ended
// in) proposing `proposed_name`, shows the path in an information message and writes the
// picture there in the format the name asks for; `redraw` draws the picture anew on a
// vector page. Reports nothing else: the caller tells about failures.
Image_Save Save_Picture_Image(App& app, Output_Surface& picture, const std::string& proposed_name,
                              const std::function<void(Output_Surface&)>& redraw);

}  // namespace corvane
