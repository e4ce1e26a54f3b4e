#include "scripted_services.h"

#include "core/dialog.h"

namespace corvane::testing {

Answer Scripted_Services::Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
  messages.push_back({text, buttons, icon, title});
  if (on_message) on_message(messages.back());
  if (!answers.empty()) {
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  switch (buttons) {
    case Buttons::Yes_No: return Answer::Yes;
    case Buttons::Retry_Cancel: return Answer::Retry;
    default: return Answer::OK;
  }
}

std::string Scripted_Services::Prompt(const std::string& prompt) {
  prompts.push_back(prompt);
  if (prompt_answers.empty()) return {};
  std::string text = prompt_answers.front();
  prompt_answers.pop_front();
  return text;
}

File_Choice Scripted_Services::Choose_File(const File_Request& request) {
  file_requests.push_back(request);
  if (file_choices.empty()) return {File_Outcome::Cancelled, {}, {}};
  File_Choice choice = file_choices.front();
  file_choices.pop_front();
  return choice;
}

void Scripted_Services::Open_Document(const std::string& path) { opened_documents.push_back(path); }

void Scripted_Services::Show_Modal(Modal_Dialog& dialog) {
  dialog.Reopen();
  shown_dialogs.push_back(dialog.Caption());
  dialog.Form_Load();
  if (dialog.Closed()) return;
  if (dialog_scripts.empty()) return;
  auto script = std::move(dialog_scripts.front());
  dialog_scripts.pop_front();
  script(dialog);
}

void Scripted_Services::Yield() {
  ++yields;
  if (on_yield) on_yield();
}
void Scripted_Services::Set_Busy_Pointer(bool busy) { busy_pointer = busy; }
Output_Surface& Scripted_Services::Printer() { return printer; }
void Scripted_Services::Printer_Discard() {
  ++discarded_pages;
  printer.Reset_Recording();
  page_breaks.clear();
}
void Scripted_Services::Printer_Set_Landscape(bool landscape) { printer_landscape = landscape; }
bool Scripted_Services::Printer_Dialog() {
  if (printer_dialog_answers.empty()) return true;
  const bool ok = printer_dialog_answers.front();
  printer_dialog_answers.pop_front();
  return ok;
}
void Scripted_Services::Printer_End_Document() { ++printed_pages; }
void Scripted_Services::Printer_New_Page() { page_breaks.push_back(printer.drawn.size()); }

bool Scripted_Services::Save_Picture(Output_Surface& picture, const std::string& path) {
  return Save_Picture_As(picture, path, Picture_Format::Bitmap, {});
}

bool Scripted_Services::Save_Picture_As(Output_Surface& picture, const std::string& path, Picture_Format format,
                                        const std::function<void(Output_Surface&)>& redraw) {
  bool written = true;
  if (!save_picture_answers.empty()) {
    written = save_picture_answers.front();
    save_picture_answers.pop_front();
  }
  if (!written) return false;
  Saved_Picture saved{path, picture.Kind(), format, Recording_Surface(picture.Kind(), picture.Scale_Width(),
                                                                      picture.Scale_Height())};
  if (format == Picture_Format::Svg || format == Picture_Format::Pdf) redraw(saved.vector_page);
  saved_pictures.push_back(std::move(saved));
  return true;
}

std::vector<std::string> Scripted_Services::Message_Texts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages) texts.push_back(m.text);
  return texts;
}

}  // namespace corvane::testing
