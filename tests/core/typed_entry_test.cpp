#include "core/typed_entry.h"

#include <gtest/gtest.h>

#include "core/slot_snapshot.h"
#include "test_app.h"

namespace corvane {
namespace {

TEST(Typed_Entry, Takes_A_Number_In_Range_And_Ignores_Anything_Else) {
  testing::Test_App t;
  t.services.prompt_answers = {"12.5", "", "abc", "40", "40"};
  EXPECT_EQ(Typed_Entry(t.app, "Minimum Angle of Attack", -8, 18, "-8 and 18."), 12.5);
  EXPECT_FALSE(Typed_Entry(t.app, "Minimum Angle of Attack", -8, 18, "-8 and 18."));
  EXPECT_FALSE(Typed_Entry(t.app, "Minimum Angle of Attack", -8, 18, "-8 and 18."));
  EXPECT_TRUE(t.services.messages.empty());  // nothing said about a cancel or a non-number
  EXPECT_FALSE(Typed_Entry(t.app, "Minimum Angle of Attack", -8, 18, "-8 and 18."));
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text, "The allowable range is between\r\n-8 and 18.");
  // A silent caller is not told.
  EXPECT_FALSE(Typed_Entry(t.app, "Thickness", 1, 30, ""));
  EXPECT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.prompts.front(), "Minimum Angle of Attack");
}

TEST(Typed_Entry, Tells_The_Range_For_A_Non_Number_When_Asked_To) {
  testing::Test_App t;
  t.services.prompt_answers = {"abc", "  ", "", "7x", "9"};
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(Typed_Entry(t.app, "Thickness", 6, 8, "6 and 8.", Non_Numeric::Tell_Range));
  const std::string range = "The allowable range is between\r\n6 and 8.";
  // Letters, digits with letters and a number out of range are told; an empty or blank answer is Cancel.
  EXPECT_EQ(t.services.Message_Texts(), (std::vector<std::string>{range, range, range}));
}

TEST(Slot_Snapshot, Restores_The_Shape_And_Name) {
  testing::Test_App t;
  t.Fill_Slot(1, "Before", 21);
  const auto snapshot = Slot_Snapshot::Take(t.st(), 1);
  t.Fill_Slot(1, "After", 31);
  t.st().Foil_X[1][3] = 99;
  snapshot.Restore(t.st(), 1);
  EXPECT_EQ(t.st().Airfoil_Name[1], "Before");
  EXPECT_EQ(t.st().Foil_Data_Count[1], 21);
  EXPECT_EQ(t.st().Foil_X[1], snapshot.Foil_X);
}

}  // namespace
}  // namespace corvane
