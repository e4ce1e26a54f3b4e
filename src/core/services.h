// The window-system services every logic routine uses: message box, typed-entry prompt,
// file chooser, help opener, modal showing, yield, busy pointer and the printer page.
#pragma once

#include <functional>
#include <string>

namespace corvane {

class Modal_Dialog;
class Output_Surface;

enum class Buttons { OK, Yes_No, Retry_Cancel };
enum class Icon { None, Question, Information, Exclamation };
enum class Answer { OK, Yes, No, Retry, Cancel };

enum class File_Mode { Open, Save };

struct File_Request {
  File_Mode Mode = File_Mode::Open;
  std::string Start_Folder;
  // Pairs of description and pattern separated by "|": "All Files (*.*)|*.*|Text Files(*.dat)|*.dat|".
  std::string Filter;
  int Filter_Index = 1;         // 1-based, as the filter string counts its pairs
  std::string Proposed_Name;    // save mode: the file name offered
};

enum class File_Outcome { Chosen, Cancelled, Failed };

struct File_Choice {
  File_Outcome Outcome = File_Outcome::Cancelled;
  std::string Path;    // the chosen file
  std::string Folder;  // the folder the user ended in, ending in "/"
  int Filter_Index = 0;  // the filter the user ended on, 1-based as in the request; 0 when not known
};

// Thrown out of a piece of work the user has cancelled (see Services::Run_Work). Not a
// std::exception, so that no failure handler takes it for a failure.
struct Work_Cancelled {};

// The file formats a picture can be saved in.
enum class Picture_Format { Bitmap, Png, Svg, Pdf };

class Services {
 public:
  virtual ~Services() = default;

  // Message box. Lines of the text are joined by "\r\n". An empty title means the
  // program's own title.
  virtual Answer Message(const std::string& text, Buttons buttons = Buttons::OK,
                         Icon icon = Icon::None, const std::string& title = {}) = 0;
  // Typed-entry prompt with OK and Cancel; returns the typed text, empty on Cancel.
  virtual std::string Prompt(const std::string& prompt) = 0;
  // Open or save file chooser.
  virtual File_Choice Choose_File(const File_Request& request) = 0;
  // Opens a document (a help page) with the desktop's default program, without waiting.
  virtual void Open_Document(const std::string& path) = 0;
  // Shows a dialog modally; returns when one of its handlers has closed it.
  virtual void Show_Modal(Modal_Dialog& dialog) = 0;
  // Lets pending paint events run (user input stays blocked).
  virtual void Yield() = 0;
  // The hourglass pointer.
  virtual void Set_Busy_Pointer(bool busy) = 0;

  // Runs a long piece of work (an analysis) and returns when it has ended; a failure it throws
  // comes out of here. A window system runs it off the window's thread, keeps the window
  // painting meanwhile and offers Cancel; the work then ends in Work_Cancelled. Here: at once.
  virtual void Run_Work(const std::function<void()>& work) { work(); }
  // Runs `call` on the window's thread and waits for it; a failure it throws comes out of
  // here. Every store access, message and question of a running piece of work goes through
  // here. When the user has cancelled the work, throws Work_Cancelled instead. Here: at once.
  virtual void On_Window_Thread(const std::function<void()>& call) { call(); }

  // The printer page. Drawing goes to Printer(); the page is discarded or printed.
  virtual Output_Surface& Printer() = 0;
  virtual void Printer_Discard() = 0;                    // discard any pending page
  virtual void Printer_Set_Landscape(bool landscape) = 0;
  virtual bool Printer_Dialog() = 0;                     // false when cancelled
  virtual void Printer_End_Document() = 0;               // prints the page
  virtual void Printer_New_Page() = 0;                   // what follows goes on a new page

  // Writes the kept drawing of a picture (the main picture or a chart picture) to a bitmap
  // file (.bmp), replacing it. False when the picture keeps no drawing or the file could not
  // be written.
  virtual bool Save_Picture(Output_Surface& picture, const std::string& path) = 0;
  // Writes a picture to a file in `format`, replacing it. Bitmap and PNG hold the kept drawing;
  // SVG and PDF are drawn anew, as vectors, by `redraw` on a surface of the picture's kind and
  // size. False when the picture keeps no drawing, the format is not offered here, or the file
  // could not be written. Without a window system only bitmaps are offered.
  virtual bool Save_Picture_As(Output_Surface& picture, const std::string& path, Picture_Format format,
                               const std::function<void(Output_Surface&)>& redraw) {
    (void)redraw;
    return format == Picture_Format::Bitmap && Save_Picture(picture, path);
  }
};

// Shows the busy pointer while it lives.
class Busy_Pointer {
 public:
  explicit Busy_Pointer(Services& services) : services_(services) { services_.Set_Busy_Pointer(true); }
  ~Busy_Pointer() { services_.Set_Busy_Pointer(false); }
  Busy_Pointer(const Busy_Pointer&) = delete;
  Busy_Pointer& operator=(const Busy_Pointer&) = delete;

 private:
  Services& services_;
};

}  // namespace corvane
