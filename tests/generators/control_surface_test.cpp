// Edit > "Control Surface Modeling ...": the command's checks, the dialog's controls, typed
// entries, OK and Cancel.
#include "dialogs/control_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "control_surface_fixture.h"
#include "core/format.h"
#include "core/slots.h"

namespace corvane {
namespace {

using flap_testing::Flap_Dialog;
using testing::Drawn;
using testing::Test_App;

// Chord length the stored coordinates are compared against: a chord fraction x/c shows in the
// store as (x/c − 0.5) · 4 while the dialog is open. For example, a hinge at 0.7 is held as 0.8.
constexpr double Chord = 4;

// The slot's control-surface state and points, to compare before and after.
struct Flap_State {
  // Count, X and Y are the slot's current outline. The Undeflected fields hold the copy the dialog
  // keeps of the airfoil before any deflection.
  std::int16_t Count;
  Point_Array X, Y;
  double Hinge_X, BreakPoint_X, Hinge_Y, Flap_Angle;
  std::int16_t Flap_Type;
  bool Has_Undeflected;
  std::int16_t Undeflected_Count;
  Point_Array Undeflected_X, Undeflected_Y;
  std::string Name;

  // Reads index 0 of every store array, so only slot 0 is captured; every test in this file works
  // on slot 0. The initialisers follow the field order because the struct is built by aggregate
  // initialisation.
  static Flap_State Of(const Airfoil_Store& st) {
    return {st.Foil_Data_Count[0], st.Foil_X[0],        st.Foil_Y[0],          st.Hinge_X[0],
            st.BreakPoint_X[0],    st.Hinge_Y[0],       st.Flap_Angle[0],      st.Flap_Type[0],
            st.Has_Undeflected[0], st.Undeflected_Count[0], st.Undeflected_X[0], st.Undeflected_Y[0],
            st.Airfoil_Name[0]};
  }
  // The defaulted comparison checks member by member with exact equality, so a restored slot must
  // match to the last bit of every position and point, with no tolerance.
  friend bool operator==(const Flap_State&, const Flap_State&) = default;
};

// Queues a handler on the services' dialog scripts; Run_Command hands the dialog the command shows
// to the queued handler. The handler downcasts with static_cast, which does no run-time check, so
// it is only queued before a command that shows a Control_Surface_Dialog.
void Script(Test_App& t, std::function<void(Control_Surface_Dialog&)> body) {
  t.services.dialog_scripts.push_back(
      [body = std::move(body)](Modal_Dialog& dialog) { body(static_cast<Control_Surface_Dialog&>(dialog)); });
}

// Each case prepares slot 0, queues a Cancel, runs the command and checks either the single
// refusal message with no dialog shown, or no message with the dialog shown. In both outcomes the
// slot must be left exactly as it was.
TEST(Control_Surface_Command, Needs_An_Airfoil_Of_At_Most_150_Points_Or_An_Undeflected_Copy) {
  struct Case {
    const char* what;
    std::function<void(Test_App&)> setup;
    // A null message means the command passes its checks and shows the dialog.
    const char* message;  // nullptr: the dialog opens
  };
  // The refusal for a slot above 150 points without an undeflected copy.
  const std::string too_many =
      "It will not be possible to create a control surface.\r\n"
      "There are too many data points to allow the operation.\r\n"
      "The maximum number of coordinate points allowed is 150.";
  const Case cases[] = {
      {"empty slot", [](Test_App&) {}, "No airfoil data is available to modify."},
      {"151 points", [](Test_App& t) { t.Fill_Slot(0, "Dense", 151); }, too_many.c_str()},
      {"150 points",
       [](Test_App& t) {
         // 149 points and one more halfway between two upper points near the nose.
         t.Fill_Slot(0, "Dense", 149);
         // The loop runs downwards so each point is copied up one place before it is overwritten.
         // Index 150 gets 149, down to 82 getting the old 81. Index 81 then takes the mean of 80
         // and the old 81 (now at 82), giving exactly 150 points.
         Airfoil_Store& st = t.st();
         for (int k = 150; k > 81; --k) {
           st.Foil_X[0][k] = st.Foil_X[0][k - 1];
           st.Foil_Y[0][k] = st.Foil_Y[0][k - 1];
         }
         st.Foil_X[0][81] = (st.Foil_X[0][80] + st.Foil_X[0][82]) / 2;
         st.Foil_Y[0][81] = (st.Foil_Y[0][80] + st.Foil_Y[0][82]) / 2;
         st.Foil_Data_Count[0] = 150;
       },
       nullptr},
      {"151 points deflected from a copy of 101",
       [](Test_App& t) {
         // The slot first holds 101 points, which are saved as the undeflected copy. It is then
         // refilled with 151. The command accepts the 151 points because the copy exists.
         t.Fill_Slot(0, "Copy", 101);
         t.st().Undeflected_X[0] = t.st().Foil_X[0];
         t.st().Undeflected_Y[0] = t.st().Foil_Y[0];
         t.st().Undeflected_Count[0] = 101;
         t.st().Has_Undeflected[0] = true;
         t.Fill_Slot(0, "Copy", 151);
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Test_App t;
    c.setup(t);
    // Taken before the command runs, so a dialog that opens and is cancelled must also leave the
    // slot untouched.
    const Flap_State before = Flap_State::Of(t.st());
    Script(t, [](Control_Surface_Dialog& d) { d.Cancel_Click(); });
    Run_Command(t.app, cmd::Control_Surface);
    if (c.message != nullptr) {
      ASSERT_EQ(t.services.Message_Texts(), std::vector<std::string>{c.message});
      EXPECT_TRUE(t.services.shown_dialogs.empty());
    } else {
      // gtest evaluates the streamed text only when the check fails, so front() is called only
      // when the list of messages is non-empty.
      EXPECT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
      EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Control Surface"});
    }
    EXPECT_TRUE(Flap_State::Of(t.st()) == before);
  }
}

TEST(Control_Surface_Dialog, Opens_On_The_Slot_Settings_And_Previews_The_Deflection) {
  struct Case {
    const char* what;
    double hinge_x, break_x, hinge_y, angle;
    int type;
    int hinge_bar, break_bar, height_bar, angle_bar;
    const char* hinge_label;
    const char* break_label;
    const char* height_label;
    const char* angle_label;
  };
  // The expected bars follow these mappings: hinge bar = 1000 · x/c; height bar = −1000 · y/c;
  // angle bar = 300 − 10 · degrees (for example, 12.5 → 175 and −45 → 750). The break-point slider
  // takes the slot's value only for type 4 and otherwise shows 400. The height slider takes it
  // only for types 6 and 7 and otherwise shows 0.
  const Case cases[] = {
      {"defaults", 0.7, 0.7, 0, 0, 1, 700, 400, 0, 300, "0.700", "0.400", "0.000", "0.0"},
      // The hinge slider starts at 500: a hinge at 0.5 must still open there.
      {"hinge at the slider's start", 0.5, 0.7, 0, 12.5, 2, 500, 400, 0, 175, "0.500", "0.400", "0.000", "12.5"},
      {"Frise top", 0.75, 0.6, 0.03, -7.3, 4, 750, 600, 0, 373, "0.750", "0.600", "0.000", "-7.3"},
      {"Frise at a height", 0.8, 0.7, -0.015, 30, 6, 800, 400, 15, 0, "0.800", "0.400", "-0.015", "30.0"},
      {"flap", 0.65, 0.7, -0.1, -45, 7, 650, 400, 100, 750, "0.650", "0.400", "-0.100", "-45.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Test_App t;
    flap_testing::Make_Naca(t, 0, 0, 12);
    Airfoil_Store& st = t.st();
    st.Hinge_X[0] = c.hinge_x;
    st.BreakPoint_X[0] = c.break_x;
    st.Hinge_Y[0] = c.hinge_y;
    st.Flap_Angle[0] = c.angle;
    st.Flap_Type[0] = static_cast<std::int16_t>(c.type);
    const Flap_State before = Flap_State::Of(st);
    t.picture.Reset_Recording();
    Flap_Dialog d(t);
    EXPECT_EQ(d->Type_Selected(), c.type);
    EXPECT_EQ(d->Hinge_X_Bar().Value, c.hinge_bar);
    EXPECT_EQ(d->BreakPoint_X_Bar().Value, c.break_bar);
    EXPECT_EQ(d->Hinge_Y_Bar().Value, c.height_bar);
    EXPECT_EQ(d->Rotation_Angle_Bar().Value, c.angle_bar);
    EXPECT_EQ(d->Hinge_Xc(), c.hinge_label);
    EXPECT_EQ(d->BreakPoint_Xc(), c.break_label);
    EXPECT_EQ(d->Hinge_Yc(), c.height_label);
    EXPECT_EQ(d->Angle(), c.angle_label);
    // The positions are held in stored coordinates while the dialog is open.
    EXPECT_NEAR(st.Hinge_X[0], (c.hinge_x - 0.5) * Chord, 1e-12);
    // Only type 4 is checked for the break point, and only types 6 and 7 for the height: the types
    // whose sliders take those values from the slot.
    if (c.type == 4) {
      EXPECT_NEAR(st.BreakPoint_X[0], (c.break_x - 0.5) * Chord, 1e-12);
    }
    if (c.type >= 6) {
      EXPECT_NEAR(st.Hinge_Y[0], c.hinge_y * Chord, 1e-12);
    }
    // The deflection stays in degrees, unscaled.
    EXPECT_EQ(st.Flap_Angle[0], c.angle);
    // The copy is the airfoil as it was.
    EXPECT_TRUE(st.Has_Undeflected[0]);
    EXPECT_EQ(st.Undeflected_Count[0], before.Count);
    EXPECT_TRUE(st.Undeflected_X[0] == before.X);
    EXPECT_TRUE(st.Undeflected_Y[0] == before.Y);
    EXPECT_NE(st.Foil_Data_Count[0], before.Count);  // the seams have fresh points

    // The preview: the outline, and the hinge (and the Frise break point) in blue, on a
    // view of 95 per cent of the picture's width centred on it.
    EXPECT_EQ(st.View_Scale, 950);
    EXPECT_EQ(st.View_X0, 500);
    EXPECT_EQ(st.View_Y0, 300);
    EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Line).empty());
    std::vector<Drawn> blue;
    for (const auto& circle : t.picture.Of_Kind(Drawn::Kind::Circle)) {
      if (circle.color == RGB{0, 0, 255}) blue.push_back(circle);
    }
    // Type 4 draws two blue circles, expected in the order hinge then break point; every other
    // type draws only the hinge.
    ASSERT_EQ(blue.size(), c.type == 4 ? 2u : 1u);
    EXPECT_NEAR(blue[0].x1, st.Hinge_X[0] / Chord * 950 + 500, 1e-9);
    EXPECT_NEAR(blue[0].y1, -st.Hinge_Y[0] / Chord * 950 + 300, 1e-9);
    EXPECT_EQ(blue[0].radius, st.Screen_Symbol_Size);
    if (c.type == 4) {
      EXPECT_NEAR(blue[1].x1, st.BreakPoint_X[0] / Chord * 950 + 500, 1e-9);
    }
  }
}

// A single dialog is reused, so each Type_Click starts from the state the previous case left.
TEST(Control_Surface_Dialog, Each_Type_Has_Its_Deflection_Range_And_Controls) {
  struct Case {
    int type;
    int angle_min, angle_max;
    bool height, break_point;
  };
  // Types 1 to 6 share the bar range 0..600 (+30 to −30 degrees). Type 7 uses 300..900 (0 to −60).
  // Only types 6 and 7 show the height, and only type 4 shows the break point.
  const Case cases[] = {{1, 0, 600, false, false}, {2, 0, 600, false, false}, {3, 0, 600, false, false},
                        {4, 0, 600, false, true},  {5, 0, 600, false, false}, {6, 0, 600, true, false},
                        {7, 300, 900, true, false}};
  Test_App t;
  flap_testing::Make_Naca(t, 2, 40, 12);
  Flap_Dialog d(t);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    d->Type_Click(c.type);
    EXPECT_EQ(t.st().Flap_Type[0], c.type);
    EXPECT_EQ(d->Rotation_Angle_Bar().Min, c.angle_min);
    EXPECT_EQ(d->Rotation_Angle_Bar().Max, c.angle_max);
    EXPECT_EQ(d->Rotation_Angle_Bar().Small_Change, 1);
    EXPECT_EQ(d->Rotation_Angle_Bar().Large_Change, 50);
    EXPECT_EQ(d->Hinge_Y_Visible(), c.height);
    EXPECT_EQ(d->BreakPoint_Visible(), c.break_point);
    // The ends of the range: the thumb at the top raises the trailing edge.
    d->Rotation_Angle_Bar_Change(c.angle_min);
    EXPECT_EQ(d->Angle(), c.type == 7 ? "0.0" : "30.0");
    d->Rotation_Angle_Bar_Change(c.angle_max);
    EXPECT_EQ(d->Angle(), c.type == 7 ? "-60.0" : "-30.0");
    EXPECT_EQ(t.st().Flap_Angle[0], c.type == 7 ? -60 : -30);
    d->Rotation_Angle_Bar_Change(c.angle_max + 1);  // kept within the bar
    EXPECT_EQ(d->Rotation_Angle_Bar().Value, c.angle_max);
    // Because every type uses the same mapping of 300 − 10 · degrees, a bar value of 425 gives
    // −12.5 degrees whatever the range.
    d->Rotation_Angle_Bar_Change(425);
    EXPECT_EQ(d->Angle(), "-12.5");
    EXPECT_EQ(t.st().Flap_Angle[0], -12.5);
  }
  // Both position sliders run 400..900, which is x/c 0.4 to 0.9, in steps of 0.001 and 0.01.
  for (const Scroll_Bar_State& bar : {d->Hinge_X_Bar(), d->BreakPoint_X_Bar()}) {
    EXPECT_EQ(bar.Min, 400);
    EXPECT_EQ(bar.Max, 900);
    EXPECT_EQ(bar.Small_Change, 1);
    EXPECT_EQ(bar.Large_Change, 10);
  }
  // The height bar runs 0..200, which is y/c 0 down to −0.2.
  EXPECT_EQ(d->Hinge_Y_Bar().Min, 0);
  EXPECT_EQ(d->Hinge_Y_Bar().Max, 200);
  // Type 6 makes the height slider take effect. A bar of 37 gives y/c −0.037, stored as −0.148.
  d->Type_Click(6);
  d->Hinge_Y_Bar_Change(37);
  EXPECT_EQ(d->Hinge_Yc(), "-0.037");
  EXPECT_DOUBLE_EQ(t.st().Hinge_Y[0], -0.037 * Chord);
  // A bar of 654 gives x/c 0.654, stored as (0.654 − 0.5) · 4 = 0.616.
  d->Hinge_X_Bar_Change(654);
  EXPECT_EQ(d->Hinge_Xc(), "0.654");
  EXPECT_DOUBLE_EQ(t.st().Hinge_X[0], (0.654 - 0.5) * Chord);
}

TEST(Control_Surface_Dialog, A_New_Type_Moves_A_Deflection_Outside_Its_Range_To_The_Nearest_End) {
  Test_App t;
  flap_testing::Make_Naca(t, 0, 0, 12);
  Flap_Dialog d(t);
  // Type 7 with −45 degrees. Type 1's range ends at −30, so −45 is moved to −30 (bar 600). Later,
  // +20 is outside type 7's range of 0..−60 and is moved to 0 (bar 300).
  d.Set(7, 0.7, -45, -0.05);
  d->Type_Click(1);
  EXPECT_EQ(d->Rotation_Angle_Bar().Value, 600);
  EXPECT_EQ(d->Angle(), "-30.0");
  EXPECT_EQ(t.st().Flap_Angle[0], -30);
  d.Deflect(20);
  d->Type_Click(7);
  EXPECT_EQ(d->Rotation_Angle_Bar().Value, 300);
  EXPECT_EQ(d->Angle(), "0.0");
  EXPECT_EQ(t.st().Flap_Angle[0], 0);
  // Types 6 and 7 take the hinge height from its slider.
  d->Type_Click(6);
  // The height of −0.05 set for type 7 survives the switches through types 1 and 7 back to 6.
  EXPECT_DOUBLE_EQ(t.st().Hinge_Y[0], -0.05 * Chord);
}

TEST(Control_Surface_Dialog, Typed_Values_Move_The_Sliders_Within_Their_Ranges) {
  struct Case {
    const char* what;
    int type;
    // The button and slider are pointers to members, so one table drives all three entry buttons.
    void (Control_Surface_Dialog::*click)();
    const char* answer;
    const char* prompt;
    int expected_bar;  // the slider afterwards
    const char* message;
    const Scroll_Bar_State& (Control_Surface_Dialog::*bar)() const;
  };
  // An entry outside its range brings this message and leaves the slider where it was. Text that
  // is not a number, or an empty entry, leaves the slider without a message.
  const char* x_range = "The allowable range is between\r\n0.4 and 0.9.";
  const char* y_range = "The allowable range is between\r\n-0.2 and 0.";
  const auto X = &Control_Surface_Dialog::Hinge_X_Bar;
  const auto Y = &Control_Surface_Dialog::Hinge_Y_Bar;
  const auto B = &Control_Surface_Dialog::BreakPoint_X_Bar;
  // The sliders start at hinge 700 and break point 600. The break point entry of 0.8 lies aft of
  // the 0.7 hinge, so it is pulled to 700 silently. An entry of 0.95 keeps 700, 1 keeps 600, and
  // −0.25 keeps type 7's 60.
  const Case cases[] = {
      {"hinge x", 1, &Control_Surface_Dialog::Hinge_Xc_Click, "0.65", "x/c", 650, nullptr, X},
      {"hinge x at the end", 1, &Control_Surface_Dialog::Hinge_Xc_Click, ".9", "x/c", 900, nullptr, X},
      {"hinge x too far aft", 1, &Control_Surface_Dialog::Hinge_Xc_Click, "0.95", "x/c", 700, x_range, X},
      {"hinge x too far forward", 1, &Control_Surface_Dialog::Hinge_Xc_Click, "0.3999", "x/c", 700, x_range, X},
      {"hinge x not a number", 1, &Control_Surface_Dialog::Hinge_Xc_Click, "abc", "x/c", 700, nullptr, X},
      {"hinge x empty", 1, &Control_Surface_Dialog::Hinge_Xc_Click, "", "x/c", 700, nullptr, X},
      {"break point", 4, &Control_Surface_Dialog::BreakPoint_Xc_Click, "0.55", "x/c", 550, nullptr, B},
      {"break point aft of the hinge", 4, &Control_Surface_Dialog::BreakPoint_Xc_Click, "0.8", "x/c", 700, nullptr, B},
      {"break point out of range", 4, &Control_Surface_Dialog::BreakPoint_Xc_Click, "1", "x/c", 600, x_range, B},
      {"hinge height", 6, &Control_Surface_Dialog::Hinge_Yc_Click, "-0.05", "y/c", 50, nullptr, Y},
      {"hinge height at the bottom", 6, &Control_Surface_Dialog::Hinge_Yc_Click, "-0.2", "y/c", 200, nullptr, Y},
      {"hinge height above the chord", 6, &Control_Surface_Dialog::Hinge_Yc_Click, "0.01", "y/c", 0, y_range, Y},
      {"hinge height too low", 7, &Control_Surface_Dialog::Hinge_Yc_Click, "-0.25", "y/c", 60, y_range, Y},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Test_App t;
    flap_testing::Make_Naca(t, 0, 0, 12);
    Flap_Dialog d(t);
    // Type 7 starts at a height of −0.06, which is below the lowest the flap hinge may go at x/c
    // 0.7 (−0.046), so the dialog keeps it.
    d.Set(c.type, 0.7, 5, c.type == 7 ? -0.06 : 0, 0.6);
    // The answer is queued before the click that asks for it.
    t.services.prompt_answers.push_back(c.answer);
    ((*d.dialog).*c.click)();
    // Each entry asks exactly once, labelled x/c or y/c.
    EXPECT_EQ(t.services.prompts, std::vector<std::string>{c.prompt});
    EXPECT_EQ(((*d.dialog).*c.bar)().Value, c.expected_bar);
    if (c.message != nullptr) {
      EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(t.services.messages.empty());
    }
  }
}

TEST(Control_Surface_Dialog, The_Break_Point_Never_Lies_Aft_Of_The_Hinge) {
  Test_App t;
  flap_testing::Make_Naca(t, 0, 0, 12);
  Flap_Dialog d(t);
  d.Set(4, 0.7, 5, 0, 0.6);
  // A bar of 800 would put the break point aft of the 700 hinge, so it is held at 700, stored as
  // 0.8.
  d->BreakPoint_X_Bar_Change(800);
  EXPECT_EQ(d->BreakPoint_X_Bar().Value, 700);
  EXPECT_EQ(d->BreakPoint_Xc(), "0.700");
  EXPECT_DOUBLE_EQ(t.st().BreakPoint_X[0], (0.7 - 0.5) * Chord);
  d->BreakPoint_X_Bar_Change(650);
  // Moving the hinge forward of the break point (650) drags the break point with it, to 500,
  // stored as 0.
  d->Hinge_X_Bar_Change(500);
  EXPECT_EQ(d->BreakPoint_X_Bar().Value, 500);
  EXPECT_EQ(d->BreakPoint_Xc(), "0.500");
  EXPECT_DOUBLE_EQ(t.st().BreakPoint_X[0], 0.0);
  // Choosing the type pulls a break point at or aft of the hinge forward to it.
  d->Type_Click(1);
  d->Hinge_X_Bar_Change(450);
  d->Type_Click(4);
  EXPECT_EQ(d->BreakPoint_X_Bar().Value, 450);
  EXPECT_DOUBLE_EQ(t.st().BreakPoint_X[0], (0.45 - 0.5) * Chord);
}

TEST(Control_Surface_Dialog, The_Flap_Hinge_Stays_A_Hundredth_Chord_Below_The_Lower_Surface) {
  Test_App t;
  flap_testing::Make_Naca(t, 0, 0, 12);
  Flap_Dialog d(t);
  // The height of 0 lies above the allowed limit. The lower surface at 0.03637 plus 0.01 gives
  // 0.04637, so the bar goes to 46.
  d.Set(7, 0.7, -10, 0);
  // NACA 0012 at x/c 0.7 is 0.03637 chords below the chord line.
  EXPECT_EQ(d->Hinge_Y_Bar().Value, 46);
  EXPECT_EQ(d->Hinge_Yc(), "-0.046");
  EXPECT_DOUBLE_EQ(t.st().Hinge_Y[0], -0.046 * Chord);
  // A bar of 30 would be above the limit, so the bar returns to 46.
  d->Hinge_Y_Bar_Change(30);
  EXPECT_EQ(d->Hinge_Y_Bar().Value, 46);
  d->Hinge_Y_Bar_Change(80);  // low enough already
  EXPECT_EQ(d->Hinge_Y_Bar().Value, 80);
  EXPECT_DOUBLE_EQ(t.st().Hinge_Y[0], -0.08 * Chord);
}

TEST(Control_Surface_Dialog, Frise_Top_Hinge_Down_Moves_A_Protruding_Break_Point_Forward) {
  // Nine combinations of break position and downward deflection are tried. Only a break point at
  // the hinge with at least 15 degrees down is moved, to somewhere between 0.65 and 0.7.
  for (const int break_bar : {500, 600, 700}) {
    for (const double degrees : {-5.0, -15.0, -30.0}) {
      SCOPED_TRACE(std::to_string(break_bar) + " " + std::to_string(degrees));
      Test_App t;
      flap_testing::Make_Naca(t, 4, 40, 15);
      Flap_Dialog d(t);
      d.Set(4, 0.7, 0, 0, break_bar / 1000.0);
      d.Deflect(degrees);
      const int bar = d->BreakPoint_X_Bar().Value;
      // A break point at the hinge would leave the lowered lower surface standing out below
      // it: the break point moves forward to where the two lower surfaces meet.
      if (break_bar == 700 && degrees <= -15) {
        EXPECT_LT(bar, 700);
        EXPECT_GT(bar, 650);
      } else {
        EXPECT_EQ(bar, break_bar);
      }
      EXPECT_LE(bar, 700);
      // The label and stored value follow the possibly moved bar.
      EXPECT_EQ(d->BreakPoint_Xc(), Format(bar / 1000.0, "0.000"));
      EXPECT_DOUBLE_EQ(t.st().BreakPoint_X[0], (bar / 1000.0 - 0.5) * Chord);
      const auto out = flap_testing::Slot_Outline(t.st());
      // The deflected outline must give First_Crossing a result of (−1, −1).
      EXPECT_EQ(flap_testing::First_Crossing(out), std::make_pair(-1, -1));
    }
  }
}

TEST(Control_Surface_Dialog, Cancel_Restores_The_Slot_Exactly) {
  for (const bool deflected_before : {false, true}) {
    SCOPED_TRACE(deflected_before);
    Test_App t;
    flap_testing::Make_Naca(t, 2, 40, 12);
    // In the second run the slot already holds an OK'd type 3 deflection of −10 degrees (bar 400)
    // together with its copy, so Cancel must restore the deflected state, not the copy.
    if (deflected_before) {
      Script(t, [](Control_Surface_Dialog& d) {
        d.Type_Click(3);
        d.Rotation_Angle_Bar_Change(400);
        d.OK_Click();
      });
      Run_Command(t.app, cmd::Control_Surface);
      ASSERT_TRUE(t.st().Has_Undeflected[0]);
    }
    const Flap_State before = Flap_State::Of(t.st());
    // Set beforehand so the check afterwards shows that Cancel clears it.
    t.st().Dialog_OK = true;
    // Goes through types 4 and 7, moving every slider: bar 100 is +20 degrees and bar 800 under
    // type 7 is −50 degrees.
    Script(t, [](Control_Surface_Dialog& d) {
      d.Type_Click(4);
      d.Hinge_X_Bar_Change(820);
      d.BreakPoint_X_Bar_Change(600);
      d.Rotation_Angle_Bar_Change(100);
      d.Type_Click(7);
      d.Hinge_Y_Bar_Change(120);
      d.Rotation_Angle_Bar_Change(800);
      d.Cancel_Click();
    });
    Run_Command(t.app, cmd::Control_Surface);
    EXPECT_TRUE(Flap_State::Of(t.st()) == before);
    EXPECT_FALSE(t.st().Dialog_OK);
    EXPECT_FALSE(t.st().Error_Flag);
    EXPECT_TRUE(t.services.messages.empty());
    EXPECT_FALSE(t.picture.Of_Kind(Drawn::Kind::Line).empty());  // redrawn
  }
}

TEST(Control_Surface_Dialog, Ok_Keeps_The_Deflection_And_The_Copy_For_The_Next_Opening) {
  Test_App t;
  // 149 points, so the fresh points at the seams take the deflected outline past 150.
  t.Fill_Slot(0, "Sample", 149);
  Script(t, [](Control_Surface_Dialog& d) {
    d.Type_Click(4);
    d.Hinge_X_Bar_Change(650);
    d.BreakPoint_X_Bar_Change(600);
    // A bar of 175 gives 12.5 degrees, matching the stored angle checked below.
    d.Rotation_Angle_Bar_Change(175);
    d.OK_Click();
  });
  Run_Command(t.app, cmd::Control_Surface);
  Airfoil_Store& st = t.st();
  ASSERT_TRUE(t.services.messages.empty());
  // The positions are chord fractions again; the analysis ran on the deflected airfoil.
  EXPECT_NEAR(st.Hinge_X[0], 0.65, 1e-12);
  EXPECT_NEAR(st.BreakPoint_X[0], 0.6, 1e-12);
  EXPECT_GT(st.Hinge_Y[0], 0.02);
  EXPECT_LT(st.Hinge_Y[0], 0.06);
  EXPECT_EQ(st.Flap_Angle[0], 12.5);
  EXPECT_EQ(st.Flap_Type[0], 4);
  EXPECT_TRUE(st.Has_Undeflected[0]);
  EXPECT_EQ(st.Undeflected_Count[0], 149);
  const int deflected = st.Foil_Data_Count[0];
  EXPECT_GT(deflected, 150);
  // A non-zero lift coefficient shows the analysis ran on the deflected airfoil.
  EXPECT_NE(st.Lift_Coef[0][0], 0);
  const Flap_State after_ok = Flap_State::Of(st);

  // Opening again starts from the copy, past the 150-point limit, on the same settings.
  Script(t, [&](Control_Surface_Dialog& d) {
    EXPECT_EQ(d.Type_Selected(), 4);
    EXPECT_EQ(d.Hinge_X_Bar().Value, 650);
    EXPECT_EQ(d.BreakPoint_X_Bar().Value, 600);
    EXPECT_EQ(d.Rotation_Angle_Bar().Value, 175);
    EXPECT_EQ(st.Foil_Data_Count[0], deflected);
    EXPECT_TRUE(st.Foil_X[0] == after_ok.X);
    // Zero degrees removes the seam points, so the count falls below the deflected count.
    d.Rotation_Angle_Bar_Change(300);
    EXPECT_LT(st.Foil_Data_Count[0], deflected);
    d.OK_Click();
  });
  Run_Command(t.app, cmd::Control_Surface);
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_EQ(st.Flap_Angle[0], 0);
  EXPECT_EQ(st.Undeflected_Count[0], 149);
  EXPECT_NEAR(st.Hinge_X[0], 0.65, 1e-12);
}

TEST(Control_Surface_Dialog, A_Rear_Part_Without_Increasing_X_Leaves_The_Airfoil_As_It_Was) {
  Test_App t;
  t.Fill_Slot(0, "Kinked", 51);
  // Points 3 and 4 get the same x, so the spline fit fails when the dialog opens.
  t.st().Foil_X[0][3] = t.st().Foil_X[0][4];  // two lower points one above the other
  const Flap_State before = Flap_State::Of(t.st());
  Run_Command(t.app, cmd::Control_Surface);
  EXPECT_EQ(t.services.Message_Texts(),
            std::vector<std::string>{"There is an error in the calculation of spline coefficients.\r\n"
                                     "Execution terminating."});
  // The slot is left as it was and still filled, with both flags cleared.
  EXPECT_TRUE(Flap_State::Of(t.st()) == before);
  EXPECT_FALSE(t.st().Error_Flag);
  EXPECT_FALSE(t.st().Dialog_OK);
  EXPECT_TRUE(t.st().Current_Filled());
}

TEST(Control_Surface_Dialog, Help_Opens_Its_Page) {
  Test_App t;
  flap_testing::Make_Naca(t, 0, 0, 12);
  Flap_Dialog d(t);
  d->mnuHelp_Click();
  ASSERT_EQ(t.services.opened_documents.size(), 1u);
  // Only the end of the path is checked.
  EXPECT_TRUE(t.services.opened_documents[0].ends_with("Help/HelpControl.htm"));
}

}  // namespace
}  // namespace corvane
