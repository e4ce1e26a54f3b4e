// Services for tests: answers come from queues, and every message, prompt, chooser and
// help page is recorded so that tests can assert on the exact texts.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/services.h"
#include "recording_surface.h"

namespace corvane::testing {

struct Shown_Message {
  std::string text;
  Buttons buttons;
  Icon icon;
  std::string title;
};

class Scripted_Services : public Services {
 public:
  // What the user will do, in order. An empty answer queue answers with the first button
  // (OK, Yes or Retry); an empty prompt queue cancels; an empty chooser queue cancels.
  std::deque<Answer> answers;
  std::deque<std::string> prompt_answers;
  std::deque<File_Choice> file_choices;
  // Each modal dialog shown takes the next script and runs it on the dialog's logic.
  std::deque<std::function<void(Modal_Dialog&)>> dialog_scripts;

  // What the program did.
  std::vector<Shown_Message> messages;
  std::vector<std::string> prompts;
  std::vector<File_Request> file_requests;
  std::vector<std::string> opened_documents;
  std::vector<std::string> shown_dialogs;  // captions
  int yields = 0;
  std::function<void()> on_yield;  // runs at every yield, to look at the state then
  std::function<void(const Shown_Message&)> on_message;  // runs at every message, before it is answered
  bool busy_pointer = false;
  int printed_pages = 0;
  int discarded_pages = 0;
  // Where each page after the first starts: the number of primitives the printer had
  // recorded when the new page was asked for.
  std::vector<std::size_t> page_breaks;
  bool printer_landscape = false;
  std::deque<bool> printer_dialog_answers;  // empty: confirmed
  // Pictures saved: the path, the kind of picture and the format; a vector format's page is
  // drawn anew on `vector_page`. The next answers of Save_Picture come from the queue (empty:
  // written).
  struct Saved_Picture {
    std::string path;
    Surface_Kind kind;
    Picture_Format format = Picture_Format::Bitmap;
    Recording_Surface vector_page{};
  };
  std::vector<Saved_Picture> saved_pictures;
  std::deque<bool> save_picture_answers;

  Recording_Surface printer{Surface_Kind::Printer, 1100, 850};

  Answer Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
  std::string Prompt(const std::string& prompt) override;
  File_Choice Choose_File(const File_Request& request) override;
  void Open_Document(const std::string& path) override;
  void Show_Modal(Modal_Dialog& dialog) override;
  void Yield() override;
  void Set_Busy_Pointer(bool busy) override;
  Output_Surface& Printer() override;
  void Printer_Discard() override;
  void Printer_Set_Landscape(bool landscape) override;
  bool Printer_Dialog() override;
  void Printer_End_Document() override;
  void Printer_New_Page() override;
  bool Save_Picture(Output_Surface& picture, const std::string& path) override;
  bool Save_Picture_As(Output_Surface& picture, const std::string& path, Picture_Format format,
                       const std::function<void(Output_Surface&)>& redraw) override;

  // The texts of all messages shown so far.
  std::vector<std::string> Message_Texts() const;
};

}  // namespace corvane::testing
