#include "cli/console_services.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/dialog.h"
#include "core/messages.h"
#include "core/runtime_error.h"

namespace corvane::cli {
namespace {

TEST(Console_Services, Messages_Go_To_The_Stream_And_Questions_Let_The_Work_Go_On) {
  struct Case {
    std::string text;
    Buttons buttons;
    Answer answer;
    std::string written;
  };
  const Case cases[] = {
      {Lines({"first", "second"}), Buttons::OK, Answer::OK, "first\nsecond\n"},
      {msg::Low_Reynolds_Number(), Buttons::Yes_No, Answer::Yes, "Do you really want to continue?\n(answered Yes)\n"},
      {msg::No_Airfoil_Name(), Buttons::Yes_No, Answer::No, "before continuing?\n(answered No)\n"},
      {"Go on?", Buttons::Yes_No, Answer::Yes, "Go on?\n(answered Yes)\n"},
      {"Try again?", Buttons::Retry_Cancel, Answer::Cancel, "Try again?\n(answered Cancel)\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    Console_Services services(out);
    EXPECT_EQ(services.Message(c.text, c.buttons, Icon::Question, "title"), c.answer) << c.text;
    EXPECT_TRUE(out.str().ends_with(c.written)) << out.str();
    EXPECT_EQ(services.Failures(), 0);
  }
}

TEST(Console_Services, Counts_The_Messages_That_Tell_Of_A_Failure) {
  std::ostringstream out;
  Console_Services services(out);
  services.Message(msg::Critical_Mach(10, 8, 3, "A"), Buttons::OK, Icon::None, "");
  services.Message(msg::Boundary_Layer_Failed("A", 12), Buttons::OK, Icon::None, "");
  EXPECT_EQ(services.Failures(), 0);
  services.Message(msg::Standard_Error(11, "Calculate"), Buttons::OK, Icon::None, "");
  services.Message(msg::Dump_Written("Viscous", "/x/Errors.txt", true), Buttons::OK, Icon::None, "");
  services.Message(msg::No_Solution(), Buttons::OK, Icon::None, "");
  EXPECT_EQ(services.Failures(), 3);
}

TEST(Console_Services, Prompts_Files_And_Dialogs_Take_What_Was_Queued) {
  std::ostringstream out;
  Console_Services services(out);
  services.Queue_Prompt("Chord (feet)", "2.5");
  EXPECT_EQ(services.Prompt("Chord (feet)"), "2.5");
  EXPECT_EQ(services.Prompt("Chord (feet)"), "");  // nothing more queued: cancelled
  EXPECT_EQ(services.Failures(), 1);

  services.Queue_Prompt("Altitude (feet)", "100");
  EXPECT_EQ(services.Prompt("Reynolds Number"), "");  // not the prompt expected
  EXPECT_EQ(services.Failures(), 2);

  services.Queue_File("/data/wing.dat");
  const File_Choice chosen = services.Choose_File({});
  EXPECT_EQ(chosen.Outcome, File_Outcome::Chosen);
  EXPECT_EQ(chosen.Path, "/data/wing.dat");
  EXPECT_EQ(chosen.Folder, "/data");
  EXPECT_EQ(services.Choose_File({}).Outcome, File_Outcome::Cancelled);

  struct Dialog : Modal_Dialog {
    std::string Caption() const override { return "Some Dialog"; }
  } dialog;
  int runs = 0;
  services.Queue_Dialog([&](Modal_Dialog& d) {
    ++runs;
    d.Close();
  });
  services.Show_Modal(dialog);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(dialog.Closed());
  EXPECT_THROW(services.Show_Modal(dialog), Runtime_Error);  // no script: there is no window to show it in
  EXPECT_NE(out.str().find("\"Some Dialog\" cannot be shown"), std::string::npos);

  EXPECT_FALSE(services.Printer_Dialog());  // nothing is ever printed

  // A queued answer is given to its question only; the queues can be emptied.
  services.Queue_Answer("Is this the correct airfoil?", Answer::No);
  EXPECT_EQ(services.Message("Another question?", Buttons::Yes_No, Icon::Question, ""), Answer::Yes);
  EXPECT_TRUE(services.Queue_Left());
  EXPECT_EQ(services.Message("Is this the correct airfoil?", Buttons::Yes_No, Icon::Question, ""), Answer::No);
  EXPECT_EQ(services.Message("Is this the correct airfoil?", Buttons::Yes_No, Icon::Question, ""), Answer::Yes);
  services.Queue_Prompt("x/c", "0.7");
  services.Queue_File("a.dat");
  EXPECT_TRUE(services.Queue_Left());
  services.Clear_Queues();
  EXPECT_FALSE(services.Queue_Left());
}

}  // namespace
}  // namespace corvane::cli
