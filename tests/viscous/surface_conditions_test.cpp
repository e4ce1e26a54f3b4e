/*
 * Checks the surface-conditions dialog against a Test_App store: each case sets the store's
 * roughness and the two transition positions, opens the dialog with Form_Load, then moves bars,
 * clicks labels or presses a button. The bars hold roughness in hundredths and transitions in
 * thousandths, and the labels show the same values with two and three decimals. UpdateCalcs_Click
 * writes back what the labels show, while Cancel_Click writes nothing. Prompts and messages come
 * from the scripted services of Test_App.
 */
#include "dialogs/surface_conditions.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

TEST(Surface_Conditions_Dialog, Reopens_On_The_Stored_Values_And_OK_Keeps_Them) {
  struct Case {
    double roughness, upper, lower;
    const char *roughness_label, *upper_label, *lower_label;
    int roughness_bar, upper_bar, lower_bar;
  };
  const Case cases[] = {
      {0, 1, 1, "0.00", "1.000", "1.000", 0, 1000, 1000},   // after reset
      {4, 0, 1, "4.00", "0.000", "1.000", 400, 0, 1000},
      {6, 1, 0, "6.00", "1.000", "0.000", 600, 1000, 0},
      {1.25, 0.305, 0.5, "1.25", "0.305", "0.500", 125, 305, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roughness_label);
    // A fresh Test_App per case keeps one case's stored values out of the next; 0.305 opens as bar
    // 305 and label "0.305", and 1.25 as bar 125 and "1.25".
    Test_App t;
    auto& st = t.st();
    st.Roughness = c.roughness;
    st.Upper_LaminarTurbulent_Transition = c.upper;
    st.Lower_LaminarTurbulent_Transition = c.lower;
    Surface_Conditions_Dialog dialog(t.app);
    dialog.Form_Load();
    EXPECT_EQ(dialog.Roughness_Label(), c.roughness_label);
    EXPECT_EQ(dialog.Upper_Surface_Transition(), c.upper_label);
    EXPECT_EQ(dialog.Lower_Surface_Transition(), c.lower_label);
    EXPECT_EQ(dialog.Roughness_Bar().Value, c.roughness_bar);
    EXPECT_EQ(dialog.Upper_Transition_Bar().Value, c.upper_bar);
    EXPECT_EQ(dialog.Lower_Transition_Bar().Value, c.lower_bar);
    // Cleared first, so the check after OK shows that UpdateCalcs_Click sets it rather than
    // finding it already true.
    st.Dialog_OK = false;
    dialog.UpdateCalcs_Click();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_TRUE(st.Dialog_OK);
    // Exact equality: reopening and pressing OK without moving a bar stores the same doubles back.
    EXPECT_EQ(st.Roughness, c.roughness);
    EXPECT_EQ(st.Upper_LaminarTurbulent_Transition, c.upper);
    EXPECT_EQ(st.Lower_LaminarTurbulent_Transition, c.lower);
  }
}

TEST(Surface_Conditions_Dialog, Stores_What_The_Labels_Show_And_Cancel_Stores_Nothing) {
  Test_App t;
  auto& st = t.st();
  Surface_Conditions_Dialog dialog(t.app);
  dialog.Form_Load();
  dialog.Roughness_Bar_Change(360);
  dialog.Upper_Transition_Bar_Change(250);
  dialog.Lower_Transition_Bar_Change(7);
  EXPECT_EQ(dialog.Roughness_Label(), "3.60");
  EXPECT_EQ(dialog.Upper_Surface_Transition(), "0.250");
  EXPECT_EQ(dialog.Lower_Surface_Transition(), "0.007");
  dialog.Cancel_Click();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_FALSE(st.Dialog_OK);
  // The bar moves changed only the dialog, so after Cancel the store still holds its starting 0, 1
  // and 1.
  EXPECT_EQ(st.Roughness, 0);
  EXPECT_EQ(st.Upper_LaminarTurbulent_Transition, 1);
  EXPECT_EQ(st.Lower_LaminarTurbulent_Transition, 1);

  Surface_Conditions_Dialog typed(t.app);
  typed.Form_Load();
  // One answer is taken per click, in order; 2.346 rounds to bar 235, 0.1234 to 123 and 0.0005 to
  // 1.
  t.services.prompt_answers = {"2.346", "0.1234", "0.0005"};
  typed.Roughness_Label_Click();
  typed.Upper_Surface_Transition_Click();
  typed.Lower_Surface_Transition_Click();
  EXPECT_EQ(t.services.prompts,
            (std::vector<std::string>{"Surface Roughness", "Upper Transition Xc", "Lower Transition Xc"}));
  EXPECT_EQ(typed.Roughness_Bar().Value, 235);
  EXPECT_EQ(typed.Upper_Transition_Bar().Value, 123);
  EXPECT_EQ(typed.Lower_Transition_Bar().Value, 1);
  typed.UpdateCalcs_Click();
  // OK stores the rounded values the bars hold, not the typed ones.
  EXPECT_EQ(st.Roughness, 2.35);
  EXPECT_EQ(st.Upper_LaminarTurbulent_Transition, 0.123);
  EXPECT_EQ(st.Lower_LaminarTurbulent_Transition, 0.001);
}

TEST(Surface_Conditions_Dialog, Entries_Out_Of_Range_Are_Refused_With_The_Range) {
  struct Case {
    void (Surface_Conditions_Dialog::*click)();
    const char* typed;
    const char* range;
  };
  const Case cases[] = {
      {&Surface_Conditions_Dialog::Roughness_Label_Click, "6.01", "0 and 6."},
      {&Surface_Conditions_Dialog::Roughness_Label_Click, "-0.5", "0 and 6."},
      {&Surface_Conditions_Dialog::Upper_Surface_Transition_Click, "1.2", "0 and 1."},
      {&Surface_Conditions_Dialog::Lower_Surface_Transition_Click, "-0.001", "0 and 1."},
  };
  Test_App t;
  Surface_Conditions_Dialog dialog(t.app);
  dialog.Form_Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    t.services.messages.clear();
    // Each click sees the out-of-range entry, then an empty answer, then a non-number; only the
    // first gives a message, so a cancelled or unreadable entry is dropped without one.
    t.services.prompt_answers = {c.typed, "", "x"};
    for (int k = 0; k < 3; ++k) (dialog.*c.click)();
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text, msg::Allowable_Range(c.range));
  }
  // No refused entry reached the labels, which still show the defaults.
  EXPECT_EQ(dialog.Roughness_Label(), "0.00");
  EXPECT_EQ(dialog.Upper_Surface_Transition(), "1.000");
  EXPECT_EQ(dialog.Lower_Surface_Transition(), "1.000");
  dialog.mnuHelp_Click();
  EXPECT_EQ(t.services.opened_documents.back(), t.st().App_Folder + "Help/HelpSurface.htm");
}

}  // namespace
}  // namespace corvane
