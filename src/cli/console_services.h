// Services for running the program's commands without a window: messages go to a text
// stream (standard error), each question gets the answer that lets the work go on, typed
// entries, file choosers and dialogs take what the caller queued, and nothing is drawn or
// printed.
#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/output_surface.h"
#include "core/services.h"

namespace corvane::cli {

// A drawing surface that draws nothing. It keeps the current position and measures text
// (every character 0.6 x the font size wide, a line 1.5 x the font size high), so that the
// drawing routines run as on a picture of the given size.
class Null_Surface : public Output_Surface {
 public:
  Null_Surface(Surface_Kind kind, double width, double height) : kind_(kind), width_(width), height_(height) {}

  Surface_Kind Kind() const override { return kind_; }
  void Clear() override { current_x_ = current_y_ = 0; }
  double Scale_Width() const override { return width_; }
  double Scale_Height() const override { return height_; }
  void Set_Draw_Width(int pixels) override { draw_width_ = pixels; }
  int Draw_Width() const override { return draw_width_; }
  void Set_Fore_Color(RGB color) override { fore_ = color; }
  RGB Fore_Color() const override { return fore_; }
  void Line(double, double, double x2, double y2) override { Move(x2, y2); }
  void Line(double, double, double x2, double y2, RGB) override { Move(x2, y2); }
  void Circle(double, double, double, RGB) override {}
  double Current_X() const override { return current_x_; }
  double Current_Y() const override { return current_y_; }
  void Set_Current_X(double x) override { current_x_ = x; }
  void Set_Current_Y(double y) override { current_y_ = y; }
  double Text_Width(const std::string& text) const override {
    return 0.6 * font_size_ * static_cast<double>(text.size());
  }
  double Text_Height(const std::string&) const override { return 1.5 * font_size_; }
  void Print(const std::string& text) override { Move(0, current_y_ + Text_Height(text)); }
  void Set_Font_Size(double points) override { font_size_ = points; }
  double Font_Size() const override { return font_size_; }
  void Set_Font_Bold(bool) override {}

 private:
  void Move(double x, double y) {
    current_x_ = x;
    current_y_ = y;
  }
  Surface_Kind kind_;
  double width_, height_;
  int draw_width_ = 1;
  RGB fore_{};
  double current_x_ = 0, current_y_ = 0;
  double font_size_ = 8.25;
};

// A question the program may ask, and the answer a console run gives it.
struct Console_Answer {
  std::string question;  // the whole message text
  Answer answer;
  std::string asked;     // for the help text: the question in short, and what the answer does
  std::string effect;
};

// The questions with an answer of their own. Any other Yes/No question is answered Yes,
// any Retry/Cancel question Cancel.
const std::vector<Console_Answer>& Console_Answers();

class Console_Services : public Services {
 public:
  explicit Console_Services(std::ostream& messages);

  // The next typed-entry prompt, which must be `prompt`, is answered with `text`. A prompt
  // nobody expected is cancelled (and counts as a failure).
  void Queue_Prompt(std::string prompt, std::string text);
  // The next file chooser chooses this file.
  void Queue_File(std::string path);
  // The next time the program asks `question`, the answer is `answer` (instead of the one
  // that lets the work go on).
  void Queue_Answer(std::string question, Answer answer);
  // The next dialog shown runs this script on its logic once it has loaded; the script
  // closes it.
  void Queue_Dialog(std::function<void(Modal_Dialog&)> script);
  // How many messages so far told of a failure (see msg::Is_Failure_Report), and prompts
  // or dialogs nobody expected.
  int Failures() const { return failures_; }
  // How many messages were a state dump's.
  int Dumps() const { return dumps_; }
  // Whether something queued was not asked for (a dialog that was not shown).
  bool Queue_Left() const { return !prompts_.empty() || !files_.empty() || !dialogs_.empty() || !answers_.empty(); }
  // Forgets whatever is still queued.
  void Clear_Queues();

  Answer Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
  std::string Prompt(const std::string& prompt) override;
  File_Choice Choose_File(const File_Request& request) override;
  void Open_Document(const std::string& path) override;
  void Show_Modal(Modal_Dialog& dialog) override;
  void Yield() override {}
  void Set_Busy_Pointer(bool) override {}
  Output_Surface& Printer() override { return printer_; }
  void Printer_Discard() override { printer_.Clear(); }
  void Printer_Set_Landscape(bool) override {}
  bool Printer_Dialog() override { return false; }  // there is no printer: nothing is printed
  void Printer_End_Document() override {}
  void Printer_New_Page() override { printer_.Clear(); }
  bool Save_Picture(Output_Surface&, const std::string&) override { return false; }  // no pictures here

 private:
  void Write(const std::string& text);

  std::ostream& out_;
  std::deque<std::pair<std::string, std::string>> prompts_;
  std::deque<std::string> files_;
  std::deque<std::function<void(Modal_Dialog&)>> dialogs_;
  std::deque<std::pair<std::string, Answer>> answers_;
  Null_Surface printer_{Surface_Kind::Printer, 4800, 6600};
  int failures_ = 0;
  int dumps_ = 0;
};

}  // namespace corvane::cli
