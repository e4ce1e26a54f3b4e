/*
 * Answers the program's service calls for a run without a window. Every message is written to the
 * stream given at construction. Questions get a default answer, the Console_Answers table's answer
 * or a queued one. Prompts, file choosers and dialogs each take the front of their own queue in
 * order. Failures and dump reports are counted as they pass, so a caller can check Failures(),
 * Dumps() and Queue_Left() after a step.
 */
#include "cli/console_services.h"

#include "cli/cli_messages.h"

#include "core/dialog.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/runtime_error.h"

namespace corvane::cli {

namespace {

// Answer::OK, and any value the switch does not name, fall through to "OK".
const char* Answer_Name(Answer answer) {
  switch (answer) {
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Retry: return "Retry";
    case Answer::Cancel: return "Cancel";
    case Answer::OK: break;
  }
  return "OK";
}

}  // namespace

const std::vector<Console_Answer>& Console_Answers() {
  // A function-local static, built on the first call and then shared; each question is the full
  // message text that Message compares with ==.
  static const std::vector<Console_Answer> answers{
      {corvane::msg::Low_Reynolds_Number(), Answer::Yes,
       "\"Do you really want to continue?\" after a Reynolds number below 200,000",
       "the analysis goes on at that Reynolds number"},
      {corvane::msg::No_Airfoil_Name(), Answer::No,
       "\"There is no airfoil name. Do you want to name it before continuing?\" of a coordinate file",
       "the airfoil stays unnamed"},
      {corvane::msg::Design_Not_Saved(), Answer::Yes,
       "\"The airfoil has not been saved. Do you really want to end?\" of the inverse design",
       "the window closes, and its airfoil is analysed"},
  };
  return answers;
}

Console_Services::Console_Services(std::ostream& messages) : out_(messages) {}

void Console_Services::Queue_Prompt(std::string prompt, std::string text) {
  prompts_.emplace_back(std::move(prompt), std::move(text));
}

void Console_Services::Queue_File(std::string path) { files_.push_back(std::move(path)); }

void Console_Services::Queue_Answer(std::string question, Answer answer) {
  answers_.emplace_back(std::move(question), answer);
}

void Console_Services::Clear_Queues() {
  prompts_.clear();
  files_.clear();
  dialogs_.clear();
  answers_.clear();
}

void Console_Services::Queue_Dialog(std::function<void(Modal_Dialog&)> script) {
  dialogs_.push_back(std::move(script));
}

void Console_Services::Write(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    // Drops only the CR of a CR LF pair, so "a\r\nb" is written as "a\nb"; a lone CR stays.
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
    plain.push_back(text[k]);
  }
  out_ << plain << '\n';
}

Answer Console_Services::Message(const std::string& text, Buttons buttons, Icon, const std::string&) {
  // Counted before writing, whatever buttons the message has.
  if (corvane::msg::Is_Failure_Report(text)) ++failures_;
  if (corvane::msg::Is_Dump_Report(text)) ++dumps_;
  Write(text);
  if (buttons == Buttons::OK) return Answer::OK;
  // The answer is chosen in turn: the default, then the table (a later match would win), then a
  // queued answer. The queued answer is used and removed only when it is at the front and matches
  // the text exactly; one queued for another question stays.
  Answer answer = buttons == Buttons::Yes_No ? Answer::Yes : Answer::Cancel;
  for (const auto& known : Console_Answers()) {
    if (known.question == text) answer = known.answer;
  }
  if (!answers_.empty() && answers_.front().first == text) {
    answer = answers_.front().second;
    answers_.pop_front();
  }
  out_ << msg::Answered(Answer_Name(answer)) << '\n';
  return answer;
}

std::string Console_Services::Prompt(const std::string& prompt) {
  // A mismatch leaves the queued entry in place, so a later prompt with that text can still take
  // it.
  if (prompts_.empty() || prompts_.front().first != prompt) {
    ++failures_;
    Write(msg::No_Value_Given(prompt));
    return {};
  }
  std::string text = std::move(prompts_.front().second);
  prompts_.pop_front();
  return text;
}

File_Choice Console_Services::Choose_File(const File_Request&) {
  if (files_.empty()) return {File_Outcome::Cancelled, {}, {}};
  std::string path = std::move(files_.front());
  files_.pop_front();
  return {File_Outcome::Chosen, path, Folder_Of(path)};
}

void Console_Services::Open_Document(const std::string& path) { Write(msg::Not_Opened(path)); }

void Console_Services::Show_Modal(Modal_Dialog& dialog) {
  // Loading runs first, so a dialog that closes itself while loading takes no script.
  dialog.Reopen();
  dialog.Form_Load();
  if (dialog.Closed()) return;
  if (dialogs_.empty()) {
    ++failures_;
    Write(msg::Cannot_Show(dialog.Caption()));
    Raise(err::Invalid_Argument);
  }
  // The script is taken off the queue before it runs, so a dialog that the script opens takes the
  // next script.
  auto script = std::move(dialogs_.front());
  dialogs_.pop_front();
  script(dialog);
}

}  // namespace corvane::cli
