/*
 * Tests the inverse design window by running the Inverse Design command with a queued script that
 * acts on the modal window while it is open. Each script drives the window's bars, menu entries
 * and buttons, then checks slot 0's design parameters, the store, the fixture's recorded picture,
 * and the messages, file requests and documents logged by the test services. Answers and file
 * choices are queued on the services before the click that takes them, and they are taken in
 * order. After the window closes, each test checks what OK, Cancel or an abandoned error left in
 * the slot.
 */
#include "dialogs/inverse_design_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/messages.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Drawn;
using testing::Recording_Surface;
using testing::Test_App;

// Radians per degree: atan(1) is pi/4, so dividing by 45 gives pi/180.
const double Deg = std::atan(1.0) / 45;

// The window opened through File > "Inverse Design ..." on slot 0, which held a 51-point
// section; `script` runs while the window is open, on its own picture.
struct Window_Fixture : ::testing::Test {
  Test_App t;
  // Open resizes the window's picture to this recording surface before the script runs, so every
  // drawing check reads what the window drew on it.
  Recording_Surface picture{Surface_Kind::Chart_Picture, Inverse_Design_Dialog::Picture_Width,
                            Inverse_Design_Dialog::Picture_Height};

  // Every test starts with slot 0 holding the 51-point section "Before". The Cancel and loop tests
  // compare the slot against it after the window closes.
  Window_Fixture() { t.Fill_Slot(0, "Before"); }

  Airfoil_Store& st() { return t.st(); }
  // Returns a reference into the store, so assigning through it changes the design the window
  // reads on its next action.
  Inverse_Design_Parameters& Design() { return t.st().Design[0]; }

  void Open(const std::function<void(Inverse_Design_Dialog&)>& script) {
    // The script is copied into the queued entry, while the fixture is captured by reference. The
    // dynamic_cast to a reference throws std::bad_cast if the modal shown is some other dialog.
    t.services.dialog_scripts.push_back([&, script](Modal_Dialog& d) {
      auto& dialog = dynamic_cast<Inverse_Design_Dialog&>(d);
      dialog.Picture_Resize(picture);
      script(dialog);
    });
    // The script must already be queued here: it runs during this call, while the command shows
    // the window, which is why tests can check a flag set by the script right after Open returns.
    Run_Command(t.app, cmd::Inverse_Design);
  }

  // The closure residuals of the slot's design as it stands.
  std::array<double, 3> Residuals() {
    // A fresh solver works only from the stored parameters, so the residuals do not depend on any
    // state held by the window's own solver.
    Inverse_Solver solver(t.app);
    // EXPECT rather than ASSERT, so a failed profile is reported but the three equations are still
    // evaluated and returned.
    EXPECT_TRUE(solver.Velocity_Profile(Design()));
    EXPECT_TRUE(solver.Fill_P(Design().Alpha_Zero));
    return {solver.Equation_13(), solver.Equation_14(), solver.Equation_15()};
  }

  std::vector<std::string> Messages() const { return t.services.Message_Texts(); }

  // Binary mode keeps the given line endings byte for byte, which the malformed-file test relies
  // on for its CR LF lines.
  std::string Write(const std::string& file, const std::string& text) {
    const std::string path = (t.folder.path() / file).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Queues one chooser outcome for the next file request. When no choice is queued, the request
  // counts as cancelled, as the first save in the saving test shows.
  void Choose(const std::string& path) {
    t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str() + "/"});
  }
};

std::string Read_File(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// ---- Opening, OK and Cancel -----------------------------------------------------------------

TEST_F(Window_Fixture, OpeningBuildsTheDesignIntoTheSlot) {
  bool ran = false;
  Open([&](Inverse_Design_Dialog& w) {
    ran = true;
    EXPECT_EQ(w.Caption(), "Create An Airfoil");
    EXPECT_FALSE(w.Closed());
    // Opening replaces the 51-point section with the 91-node design contour while the window is
    // open; Cancel puts the original back.
    EXPECT_EQ(st().Foil_Data_Count[0], 91);
    EXPECT_EQ(w.Airfoil_Name(), "Before");
    EXPECT_EQ(w.Segment(), 1);
    EXPECT_TRUE(w.Upper_Surface());
    EXPECT_TRUE(w.Bars_Live());
    EXPECT_FALSE(w.Parameters_Changed());
    // On opening nothing counts as changed, and the last good design equals the current one.
    EXPECT_EQ(st().Last_Good_Parameters, Design());
    // The closure holds for the design as it stands.
    const auto r = Residuals();
    // Only the first two closure residuals are held near zero here.
    EXPECT_LE(std::fabs(r[0]), 1e-12);
    EXPECT_LE(std::fabs(r[1]), 1e-12);
    // Segment 1 of the upper surface is parameter 6: its boundary at node 43.
    EXPECT_EQ(w.Chord_Location_Bar().Value, 47 - 43);
    EXPECT_EQ(w.Chord_X(), "0.011");
    EXPECT_EQ(w.Slope_Degree(), "0.600");
    // The slope bar reads 8000 minus 1000 per unit of design Cl, so the displayed 0.600 is bar
    // 7400.
    EXPECT_EQ(w.Slope_Bar().Value, 7400);
    // End_V shown to three places, after the closure has moved it.
    EXPECT_EQ(w.End_Magnitude(), "0.765");
    EXPECT_EQ(w.Trailing_Edge_Slope(), "-25.392");  // 0.443 x 4 degrees over the first chord step
    EXPECT_EQ(w.A_O_A_Display(), "0.00");
    EXPECT_EQ(w.Alpha_Adjust_Bar().Max, t.window.Alpha_Adjust_Bar.Max);
    // The angle bar counts hundredths of a degree downward from the last sweep angle: 2200 here is
    // 0 degrees, and 1700 is 5 degrees.
    EXPECT_EQ(w.Alpha_Adjust_Bar().Value, 2200);  // 22 degrees below the last sweep angle
    // A zero lift may print with either sign.
    EXPECT_TRUE(w.Lift() == "0.000" || w.Lift() == "-0.000") << w.Lift();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(w.Thickness_Label(), m, std::regex(R"((\d+\.\d) percent)"))) << w.Thickness_Label();
    EXPECT_GT(std::stod(m[1]), 14);
    EXPECT_LT(std::stod(m[1]), 20);
    // Both drawings on the window's picture.
    EXPECT_EQ(picture.Texts(), (std::vector<std::string>{"v/V = 1.0", "v/V = 1.5", "v/V = 0.5"}));
    // More lines than the 90 + 90 checked means both drawings were made on the picture.
    EXPECT_GT(picture.Of_Kind(Drawn::Kind::Line).size(), 90u + 90u);
    // OK with nothing changed closes at once, and no question is logged.
    w.UpdateCalcs_Click();
    EXPECT_TRUE(w.Closed());
    EXPECT_TRUE(st().Dialog_OK);
  });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Messages().empty());
  // OK: the new airfoil stays and is analysed.
  EXPECT_EQ(st().Foil_Data_Count[0], 91);
  // A nonzero lift at the last sweep index shows OK ran the analysis on the new contour.
  EXPECT_NE(st().Lift_Coef[0][st().Num_Alpha], 0);
  EXPECT_EQ(st().Airfoil_Name[0], "Before");
}

TEST_F(Window_Fixture, CancelPutsBackTheAirfoilAndKeepsTheDesign) {
  const Point_Array before_x = st().Foil_X[0];
  Inverse_Design_Parameters edited;
  Open([&](Inverse_Design_Dialog& w) {
    // The name is written through to the slot while the window is open.
    w.Airfoil_Name_Change("New name");
    EXPECT_EQ(st().Airfoil_Name[0], "New name");
    w.Slope_Bar_Change(7000);
    EXPECT_TRUE(w.Parameters_Changed());
    edited = Design();
    w.Cancel_Click();
    EXPECT_TRUE(w.Closed());
  });
  EXPECT_TRUE(Messages().empty());  // Cancel never asks
  EXPECT_FALSE(st().Dialog_OK);
  EXPECT_EQ(st().Foil_Data_Count[0], 51);
  EXPECT_EQ(st().Airfoil_Name[0], "Before");
  EXPECT_EQ(st().Foil_X[0], before_x);
  // Cancel restores the slot's name, point count and coordinates, but the edited design parameters
  // stay in the store.
  EXPECT_EQ(Design(), edited);
}

TEST_F(Window_Fixture, OkAsksBeforeLeavingUnsavedChanges) {
  Open([&](Inverse_Design_Dialog& w) {
    // Any bar move marks the design as unsaved, so OK now asks first.
    w.End_Slope_Bar_Change(600);
    t.services.answers.push_back(Answer::No);
    w.UpdateCalcs_Click();
    // The queued No keeps the window open; the next OK takes the queued Yes.
    EXPECT_FALSE(w.Closed());
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text, Lines({"The airfoil has not been saved.", "Do you really want to end?"}));
    EXPECT_EQ(t.services.messages[0].buttons, Buttons::Yes_No);
    EXPECT_EQ(t.services.messages[0].icon, Icon::Question);
    EXPECT_EQ(t.services.messages[0].title, "Create An Airfoil");
    t.services.answers.push_back(Answer::Yes);
    w.UpdateCalcs_Click();
    EXPECT_TRUE(w.Closed());
  });
  // After a confirmed OK, the 91-node design stays in the slot.
  EXPECT_EQ(st().Foil_Data_Count[0], 91);
}

// ---- Bars ---------------------------------------------------------------------------------

TEST_F(Window_Fixture, BarsMapToTheParameters) {
  Open([&](Inverse_Design_Dialog& w) {
    w.Segment_Click(3);  // parameter 4
    w.Slope_Bar_Change(8000);
    // Bar 8000 is design Cl zero, so the stored slope is exactly zero.
    EXPECT_EQ(w.Slope_Degree(), "0.000");
    EXPECT_EQ(Design().Slope[4], 0);
    w.Slope_Bar_Change(7400);
    EXPECT_EQ(w.Slope_Degree(), "0.600");
    // Bar 7400 is Cl 0.6, stored as the slope 0.6 / (2 pi).
    EXPECT_NEAR(Design().Slope[4], 0.6 / (2 * std::acos(-1.0)), 1e-8);
    w.End_V_Bar_Change(2388);
    // End_V is 1 - bar / 10000: 1 - 2388 / 10000 = 0.7612.
    EXPECT_DOUBLE_EQ(Design().End_V, 0.7612);  // held by its closure
    EXPECT_EQ(w.End_Magnitude(), "0.761");
    w.End_Slope_Bar_Change(557);
    // On the upper surface the end slope is (1000 - bar) / 1000: (1000 - 557) / 1000 = 0.443.
    EXPECT_DOUBLE_EQ(Design().End_Slope_Top, 0.443);
    EXPECT_DOUBLE_EQ(Design().End_Slope_Bottom, -0.443);  // mirrored
    w.Pressure_Recovery_Slope_Bar_Change(15000);
    EXPECT_DOUBLE_EQ(Design().Top_Pressure_Recovery_Slope, 1.5);
    // Moving the recovery bar switches the highlight from the segment to the recovery region.
    EXPECT_TRUE(w.Recovery_Highlight());
    EXPECT_FALSE(w.Segment_Highlight());
    w.mnuLowerSurface_Click();
    EXPECT_TRUE(w.Lower_Surface());
    EXPECT_TRUE(w.Recovery_Highlight());  // kept by the surface switch
    EXPECT_EQ(w.Pressure_Recovery_Slope_Bar().Value, 15000);  // -(-1.5) x 10000
    EXPECT_EQ(w.End_Slope_Bar().Value, 557);                  // 1000 + 1000 x -0.443
    w.End_Slope_Bar_Change(700);
    // On the lower surface the bar reads 1000 + 1000 x bottom slope, so 700 gives -0.3, mirrored
    // to the top as 0.3.
    EXPECT_DOUBLE_EQ(Design().End_Slope_Bottom, -0.3);
    EXPECT_DOUBLE_EQ(Design().End_Slope_Top, 0.3);
    // Segment 2 of the lower surface is parameter 8.
    w.Segment_Click(2);
    EXPECT_EQ(w.Segment_Index(), 8);
    // On the lower surface the chord bar reads the node minus 45, whereas the upper surface reads
    // 47 minus the node.
    EXPECT_EQ(w.Chord_Location_Bar().Value, Design().Theta_Slope[8] - 45);
    EXPECT_TRUE(w.Segment_Highlight());
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(Window_Fixture, ProgramSetBarsWriteTheirStepBack) {
  Open([&](Inverse_Design_Dialog& w) {
    Design().Slope[5] = 0.0123456789;  // design Cl 0.0775...
    w.Segment_Click(2);                // shows parameter 5
    // Cl 0.0775... gives 8000 - 77.57 = 7922.43, which rounds to bar 7922.
    EXPECT_EQ(w.Slope_Bar().Value, 7922);
    // Showing a value writes the bar's step back: the slope becomes Cl 0.078 divided by 2 pi, not
    // the value set above.
    EXPECT_NEAR(Design().Slope[5], Deg * 78 / 109.66227, 1e-15);  // a whole number of steps
    EXPECT_EQ(w.Slope_Degree(), "0.078");
  });
}

TEST_F(Window_Fixture, BoundaryStopsOneNodeShortOfItsNeighbour) {
  Open([&](Inverse_Design_Dialog& w) {
    w.Segment_Click(3);  // parameter 4, node 38 between 31 and 41
    // 47 - 38 = 9.
    EXPECT_EQ(w.Chord_Location_Bar().Value, 47 - 38);
    w.Chord_Location_Bar_Change(47 - 43);  // past segment 2's boundary
    // Node 43 lies past parameter 5's boundary at 41, so the boundary stops at 40 and the bar
    // reads 47 - 40 = 7.
    EXPECT_EQ(Design().Theta_Slope[4], 40);
    EXPECT_EQ(w.Chord_Location_Bar().Value, 7);
    EXPECT_EQ(Design().Theta_Slope[9], 92 - 40);  // mirrored under Symmetric
    w.Chord_Location_Bar_Change(47 - 25);  // past segment 4's boundary
    // Node 25 lies before parameter 3's boundary at 31, so the boundary stops at 32 and the bar
    // reads 15.
    EXPECT_EQ(Design().Theta_Slope[4], 32);
    EXPECT_EQ(w.Chord_Location_Bar().Value, 15);
    w.Chord_Location_Bar_Change(47 - 35);  // a free node
    EXPECT_EQ(Design().Theta_Slope[4], 35);
    // Under Symmetric the lower boundary is 92 minus the upper one: 92 - 35 = 57.
    EXPECT_EQ(Design().Theta_Slope[9], 57);
    EXPECT_EQ(w.Chord_X(), "0.140");
    EXPECT_TRUE(Boundaries_In_Order(Design()));
    // The lower surface keeps its own order the same way.
    st().Symmetric_Create_Option = false;
    w.mnuLowerSurface_Click();
    w.Segment_Click(6);  // parameter 12, node 76 after 66
    // Bar 15 asks for node 60, before parameter 11's boundary at 66, so the boundary stops at 67
    // and the bar reads 67 - 45 = 22.
    w.Chord_Location_Bar_Change(60 - 45);
    EXPECT_EQ(Design().Theta_Slope[12], 67);
    EXPECT_EQ(w.Chord_Location_Bar().Value, 22);
    EXPECT_EQ(Design().Theta_Slope[1], 16);  // not mirrored with Symmetric off
  });
}

TEST_F(Window_Fixture, ContinuousSlopeKeepsTheAnglesInOrder) {
  Open([&](Inverse_Design_Dialog& w) {
    w.Segment_Click(4);      // parameter 3
    w.Slope_Bar_Change(7000);  // design Cl 1.0: the segments ahead of it rise with it
    // Raising parameter 3 lifts parameters 4 to 6 up to its angle, so the slopes never decrease
    // toward the nose.
    for (int k = 3; k <= 6; ++k) EXPECT_NEAR(Design().Slope[k], Design().Slope[3], 1e-15) << k;
    EXPECT_LT(Design().Slope[2], Design().Slope[3]);
    EXPECT_TRUE(Has_Continuous_Slope(Design()));
    w.Slope_Bar_Change(9000);  // design Cl -1.0: those behind it fall with it
    // Lowering it pulls parameters 1 and 2 down to it instead.
    EXPECT_NEAR(Design().Slope[1], Design().Slope[3], 1e-15);
    EXPECT_NEAR(Design().Slope[2], Design().Slope[3], 1e-15);
    EXPECT_TRUE(Has_Continuous_Slope(Design()));

    w.mnuContinuousSlope_Click();
    EXPECT_FALSE(w.Continuous_Slope());
    w.Segment_Click(1);  // parameter 6
    // With continuous slope off, bar 10000 (Cl -2.0) on the nose segment is taken as is and breaks
    // the ordering.
    w.Slope_Bar_Change(10000);
    EXPECT_FALSE(Has_Continuous_Slope(Design()));
  });
}

TEST_F(Window_Fixture, LowerSurfaceAnglesOrderFromTheNose) {
  st().Symmetric_Create_Option = false;
  Open([&](Inverse_Design_Dialog& w) {
    w.mnuLowerSurface_Click();
    w.Segment_Click(3);        // parameter 9
    w.Slope_Bar_Change(9000);  // design Cl -1.0: the nose segments fall with it
    // On the lower surface the ordering runs from the nose, so lowering parameter 9 pulls down 7
    // and 8.
    EXPECT_NEAR(Design().Slope[7], Design().Slope[9], 1e-15);
    EXPECT_NEAR(Design().Slope[8], Design().Slope[9], 1e-15);
    w.Slope_Bar_Change(7000);  // design Cl 1.0: the segments behind it rise with it
    // Raising it lifts 10 to 12 to at least its angle.
    for (int k = 10; k <= 12; ++k) EXPECT_GE(Design().Slope[k], Design().Slope[9]) << k;
    EXPECT_TRUE(Has_Continuous_Slope(Design()));
  });
}

TEST_F(Window_Fixture, AngleBarChangesOnlyTheDisplay) {
  Open([&](Inverse_Design_Dialog& w) {
    const Inverse_Design_Parameters design = Design();
    w.Alpha_Adjust_Bar_Change(1700);  // 5 degrees
    // The bar moves only the display angle: 5 degrees.
    EXPECT_NEAR(st().Display_AoA, 5 * Deg, 1e-12);
    EXPECT_EQ(w.A_O_A_Display(), "5.00");
    EXPECT_GT(std::stod(w.Lift()), 0.4);
    // The design and the changed flag are untouched by the angle bar.
    EXPECT_EQ(Design(), design);
    EXPECT_FALSE(w.Parameters_Changed());
    w.Cancel_Click();
  });
  EXPECT_EQ(t.window.Alpha_Adjust_Bar.Value, 1700);  // the main window's bar follows
}

TEST_F(Window_Fixture, SymmetricOptionMirrorsTheEditedSurface) {
  st().Symmetric_Create_Option = false;
  st().Design[0] = Default_Nonsymmetric_Parameters();
  Open([&](Inverse_Design_Dialog& w) {
    EXPECT_FALSE(Is_Symmetric_Design(Design()));
    const double upper_nose = Design().Slope[6];
    const int upper_boundary = Design().Theta_Slope[2];
    // Switching Symmetric on copies the upper surface onto the lower, mirrored, and closes the
    // design again.
    w.mnuSymmetric_Click();
    EXPECT_TRUE(w.Symmetric());
    EXPECT_TRUE(Is_Symmetric_Design(Design()));
    EXPECT_EQ(Design().Theta_Slope[2], upper_boundary);  // the upper values were kept
    // Lower boundary 11 mirrors upper boundary 2 as 92 minus it.
    EXPECT_EQ(Design().Theta_Slope[11], 92 - upper_boundary);
    EXPECT_EQ(Design().Slope[7], -Design().Slope[6]);
    EXPECT_NEAR(Design().Slope[6], upper_nose, 1e-15);
    const auto r = Residuals();
    EXPECT_LE(std::fabs(r[0]), 1e-12);
    EXPECT_LE(std::fabs(r[1]), 1e-12);
    EXPECT_TRUE(w.Parameters_Changed());
  });
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Window_Fixture, OptionEntriesCarryTheirCheckMarks) {
  Open([&](Inverse_Design_Dialog& w) {
    EXPECT_TRUE(w.Trailing_Edge_Adjustment());
    EXPECT_FALSE(w.Leading_Edge_Adjustment());
    // Leading-edge and trailing-edge adjustment share TrailingEdgeAdjust_Option, so choosing one
    // clears the other.
    w.mnuLeadingEdge_Click();
    EXPECT_FALSE(st().TrailingEdgeAdjust_Option);
    EXPECT_TRUE(w.Leading_Edge_Adjustment());
    // The closure now moves the nose angle, not the trailing-edge velocity.
    const double end_v = Design().End_V;
    w.Segment_Click(3);
    w.Slope_Bar_Change(7500);
    // With leading-edge adjustment the closure leaves End_V alone.
    EXPECT_EQ(Design().End_V, end_v);
    EXPECT_LE(std::fabs(Residuals()[1]), 1e-11);
    w.mnuTrailingEdge_Click();
    EXPECT_TRUE(st().TrailingEdgeAdjust_Option);
    w.mnuContinuousDisplay_Click();
    EXPECT_FALSE(w.Continuous_Display());
    // Without continuous display only the velocity is drawn.
    w.Slope_Bar_Change(7450);
    // The three velocity labels are still drawn.
    EXPECT_EQ(picture.Texts().size(), 3u);
    const auto lines = picture.Of_Kind(Drawn::Kind::Line);
    // The check treats black lines starting below y 300 as the airfoil drawing, which must now be
    // absent.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const Drawn& d) { return d.color == Black && d.y1 > 300; }));
    w.mnuHelp_Click();
  });
  ASSERT_EQ(t.services.opened_documents.size(), 1u);
  // Help opens the page under the application folder.
  EXPECT_EQ(t.services.opened_documents[0], st().App_Folder + "Help/HelpInverseModel.htm");
}

// ---- Create and Restore -------------------------------------------------------------------

TEST_F(Window_Fixture, CreateMakesASymmetricDesignExactlySymmetric) {
  Open([&](Inverse_Design_Dialog& w) {
    w.Slope_Bar_Change(7300);
    w.Create_Button_Click();
    // The busy pointer is cleared again once Create finishes.
    EXPECT_FALSE(t.services.busy_pointer);
    // Points i and 92 - i pair up for i from 1 to 45: equal x and opposite y, exactly, not within
    // a tolerance.
    for (int i = 1; i <= 45; ++i) {
      EXPECT_EQ(st().Foil_X[0][i], st().Foil_X[0][92 - i]) << i;
      EXPECT_EQ(st().Foil_Y[0][i], -st().Foil_Y[0][92 - i]) << i;
    }
    EXPECT_EQ(st().Last_Good_Parameters, Design());
  });
}

TEST_F(Window_Fixture, CreateTurnsACamberedDesignOntoItsChordLine) {
  Open([&](Inverse_Design_Dialog& w) {
    w.mnuAirfoilDefault2_Click();
    w.Create_Button_Click();
    int le = 0;
    // Finds the first point where x stops falling; the point before it is the leading edge.
    for (int i = 2; i <= 91 && le == 0; ++i) {
      if (st().Foil_X[0][i] >= st().Foil_X[0][i - 1]) le = i - 1;
    }
    ASSERT_GT(le, 0);
    // The leading edge lies on the chord line, to 1e-6 of the chord.
    EXPECT_LE(std::fabs(st().Foil_Y[0][le] / st().Chord[0]), 1e-6);
    EXPECT_EQ(st().Last_Good_Parameters, Design());
    EXPECT_GT(std::stod(w.Lift()), 0.2);
  });
}

// The non-symmetric sample made by Create: the contour is the design turned onto its chord
// line, so the panel analysis of it finds the design velocity at zero angle, and the window's
// moment is that of the panel analysis.
TEST_F(Window_Fixture, CreatedNonsymmetricSampleHasTheDesignVelocityAndMoment) {
  // A sweep from -8 to 8 degrees: the window's angle bar reaches 0, 4 and 8 degrees, and OK
  // analyses the contour at each of them.
  st().Num_Alpha = 16;
  for (int i = 0; i <= 16; ++i) {
    // Index 8 of the sweep is zero degrees, so index 8 + d is d degrees.
    st().AoA[0][i] = (i - 8) * Deg;
    st().Free_Stream_Velocity[0][i] = st().Free_Stream_Velocity[0][0];
  }
  struct Case {
    int degrees;
    double pitch;
    const char* label;
  };
  // Each case gives an angle, the solver's moment there and the label the window should show.
  const Case cases[] = {{0, -0.0612, "-0.061"}, {4, -0.0744, "-0.074"}, {8, -0.0879, "-0.088"}};
  Inverse_Solver::Node_Array design_velocity{};
  int stagnation = 0;
  Open([&](Inverse_Design_Dialog& w) {
    w.mnuAirfoilDefault2_Click();
    w.Create_Button_Click();
    EXPECT_NEAR(Design().Alpha_Zero, 0.04705, 5e-6);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.degrees);
      // The solver's inviscid moment at each angle, checked before the window shows it.
      EXPECT_NEAR(w.Solver().Inviscid_Lift_Pitch(c.degrees * Deg, Design().Alpha_Zero).Pitch, c.pitch, 5e-5);
      // With 8 degrees as the last sweep angle, bar 100 x (8 - d) shows d degrees: 800, 400 and 0.
      w.Alpha_Adjust_Bar_Change(100 * (8 - c.degrees));
      EXPECT_EQ(w.Pitch(), c.label);
    }
    // Copied before OK, since the window and its solver are gone once the script returns.
    design_velocity = w.Solver().Design_Velocity;
    stagnation = w.Solver().Upper_Last_Node();
    // Yes answers the unsaved-airfoil question that OK asks after Create.
    t.services.answers.push_back(Answer::Yes);  // the sample was not saved
    w.UpdateCalcs_Click();
  });
  ASSERT_EQ(st().Foil_Data_Count[0], Design_Nodes);
  // The only message is that question.
  EXPECT_EQ(Messages().size(), 1u);
  // OK's panel analysis stores moments close to the solver's at the same sweep indices.
  for (const Case& c : cases) EXPECT_NEAR(st().Pitch_Coef[0][8 + c.degrees], c.pitch, 0.001) << c.degrees;
  // Stored point k is node 92 - k. Away from the trailing edge and the stagnation point the
  // panel method at zero angle finds the design velocity.
  double worst = 0;
  for (int node = 4; node <= Design_Nodes - 3; ++node) {
    if (std::abs(node - stagnation) <= 5) continue;
    const int point = Design_Nodes + 1 - node;
    // Sweep index 8 is zero degrees; the velocity is made relative to that angle's free stream.
    const double panel = std::fabs(st().Surface_Velocity[0][8][2 * point - 1]) / st().Free_Stream_Velocity[0][8];
    worst = std::max(worst, std::fabs(panel - design_velocity[node]));
  }
  EXPECT_LT(worst, 0.019);
}

TEST_F(Window_Fixture, RestoreGoesBackToTheLastGoodDesign) {
  Open([&](Inverse_Design_Dialog& w) {
    const Inverse_Design_Parameters good = st().Last_Good_Parameters;
    w.Slope_Bar_Change(7000);
    EXPECT_NE(Design(), good);
    w.Restore_Previous_Click();
    // The restored values are checked within tolerances rather than exactly.
    EXPECT_NEAR(Design().Slope[6], good.Slope[6], 1e-6);
    EXPECT_NEAR(Design().End_V, good.End_V, 1e-4);
    // The slope bar shows the restored design again.
    EXPECT_EQ(w.Slope_Bar().Value, 7400);
  });
}

TEST_F(Window_Fixture, InvalidResultsRestoreOrStartAgain) {
  Open([&](Inverse_Design_Dialog& w) {
    const Inverse_Design_Parameters good = st().Last_Good_Parameters;
    // Set directly in the store, so the window only notices through CreateErrorRestore.
    Design().End_V = 0.3;
    t.services.answers.push_back(Answer::Retry);
    // Retry restores the last good parameters.
    w.CreateErrorRestore();
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text,
              Lines({"The results are invalid.", "Attempt to restore to parameters to the last good airfoil?"}));
    EXPECT_EQ(t.services.messages[0].buttons, Buttons::Retry_Cancel);
    EXPECT_EQ(t.services.messages[0].icon, Icon::Question);
    EXPECT_EQ(t.services.messages[0].title, "Create An Airfoil");
    EXPECT_NEAR(Design().End_V, good.End_V, 1e-4);

    st().ContinuousSlope_Option = false;
    st().ContinuousDisplay_Option = false;
    st().TrailingEdgeAdjust_Option = false;
    st().Symmetric_Create_Option = false;
    Design() = Default_Nonsymmetric_Parameters();
    // Cancel starts again from the symmetric sample, with all four options turned back on and the
    // name reset.
    t.services.answers.push_back(Answer::Cancel);
    w.CreateErrorRestore();
    EXPECT_EQ(w.Airfoil_Name(), "Default Symmetric");
    EXPECT_EQ(st().Airfoil_Name[0], "Default Symmetric");
    EXPECT_TRUE(st().ContinuousSlope_Option && st().ContinuousDisplay_Option && st().TrailingEdgeAdjust_Option &&
                st().Symmetric_Create_Option);
    EXPECT_TRUE(Is_Symmetric_Design(Design()));
    EXPECT_NEAR(Design().Top_Pressure_Recovery, Default_Symmetric_Parameters().Top_Pressure_Recovery, 1e-4);
    EXPECT_EQ(st().Last_Good_Parameters, Design());
    EXPECT_FALSE(st().Error_Flag);
    // Starting again leaves the window open and the error flag cleared.
    EXPECT_FALSE(w.Closed());
  });
}

TEST_F(Window_Fixture, ABoundaryOffTheGridAsksToRestore) {
  Open([&](Inverse_Design_Dialog& w) {
    w.Segment_Click(6);  // parameter 1, the recovery boundary at node 16
    t.services.answers.push_back(Answer::Retry);
    // Bar 47 asks for node 0 on the upper surface, off the grid.
    w.Chord_Location_Bar_Change(47);  // node 0
    ASSERT_FALSE(t.services.messages.empty());
    EXPECT_EQ(t.services.messages[0].text,
              Lines({"An error occurred in the generation of a velocity profile.",
                     "Attempt to restore to parameters to the last good airfoil?"}));
    EXPECT_EQ(t.services.messages[0].buttons, Buttons::Retry_Cancel);
    EXPECT_EQ(Design().Theta_Slope[1], 16);
    // Retry puts the boundary back at 16, shown as 47 - 16 = 31.
    EXPECT_EQ(w.Chord_Location_Bar().Value, 31);
    // Cancel offers a parameter file instead.
    t.services.answers.push_back(Answer::Cancel);
    w.Chord_Location_Bar_Change(47);
    ASSERT_EQ(t.services.file_requests.size(), 1u);
    EXPECT_EQ(t.services.file_requests[0].Mode, File_Mode::Open);
    // Cancel leaves the window open while the file chooser is offered.
    EXPECT_FALSE(w.Closed());
  });
}

// A design whose lower surface crosses the upper one at the trailing edge.
Inverse_Design_Parameters Looping_Design() {
  // The symmetric sample, with a slow trailing edge and both end slopes at -1.
  Inverse_Design_Parameters p = Default_Symmetric_Parameters();
  p.End_V = 0.5;
  p.End_Slope_Top = -1;
  p.End_Slope_Bottom = -1;
  return p;
}

TEST_F(Window_Fixture, ALoopAbandonedKeepsTheSlot) {
  const std::string path = Write("loop.idp", Parameter_File_Text("Loop", Looping_Design()));
  // Runs twice: once with slot 0 holding "Before", and once with it emptied.
  for (const bool filled : {true, false}) {
    SCOPED_TRACE(filled ? "filled" : "empty");
    if (!filled) {
      st().Foil_Data_Count[0] = 0;
      st().Airfoil_Name[0] = "";
    }
    st().Design[0] = Default_Symmetric_Parameters();  // the loop stays in the design
    const auto xs = st().Foil_X[0];
    const auto ys = st().Foil_Y[0];
    // Clears the first run's messages so the count below is per run.
    t.services.messages.clear();
    Open([&](Inverse_Design_Dialog& w) {
      Choose(path);
      // Cancel abandons the looping file, which closes the window.
      t.services.answers.push_back(Answer::Cancel);
      w.mnuFileOpen_Click();
      ASSERT_EQ(t.services.messages.size(), 1u);
      EXPECT_EQ(t.services.messages[0].text,
                Lines({"The results are invalid.", "A loop was created inside the trailing edge.",
                       "Attempt to restore to parameters to the last good airfoil?"}));
      EXPECT_TRUE(w.Closed());  // the window closes as on Cancel
    });
    EXPECT_FALSE(st().Error_Flag);
    EXPECT_FALSE(st().Dialog_OK);
    // The slot comes back exactly as before opening, empty or filled, and the error flag is
    // cleared.
    EXPECT_EQ(st().Airfoil_Name[0], filled ? "Before" : "");
    EXPECT_EQ(st().Foil_Data_Count[0], filled ? 51 : 0);
    EXPECT_EQ(st().Foil_X[0], xs);
    EXPECT_EQ(st().Foil_Y[0], ys);
  }
}

TEST_F(Window_Fixture, ALoopRetriedRestoresTheLastGoodDesign) {
  const std::string path = Write("loop.idp", Parameter_File_Text("Loop", Looping_Design()));
  Open([&](Inverse_Design_Dialog& w) {
    Choose(path);
    // Retry restores the last good design, but that is now the looping file itself.
    t.services.answers.push_back(Answer::Retry);
    w.mnuFileOpen_Click();
    EXPECT_FALSE(w.Closed());
    // The file was taken as the last good design when it opened: the restore fails again
    // and the window starts again from the symmetric sample instead of asking forever.
    EXPECT_EQ(t.services.messages.size(), 1u);
    EXPECT_TRUE(Is_Symmetric_Design(Design()));
    EXPECT_EQ(w.Airfoil_Name(), "Default Symmetric");
    w.UpdateCalcs_Click();
  });
  // OK keeps the 91-node sample contour.
  EXPECT_EQ(st().Foil_Data_Count[0], 91);
}

// ---- Parameter files ----------------------------------------------------------------------

TEST_F(Window_Fixture, SavingNeedsANameAndTheChoosersConsent) {
  Open([&](Inverse_Design_Dialog& w) {
    w.Airfoil_Name_Change("");
    // Saving without a name shows a message and never opens the chooser.
    w.mnuFileSave_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{Lines({"The airfoil has not been named.", "Please name it."})});
    EXPECT_TRUE(t.services.file_requests.empty());
    w.Airfoil_Name_Change("Wing root");
    const std::string data_file = st().Data_File[0];
    // No choice is queued, so the chooser is cancelled and Data_File stays.
    w.mnuFileSave_Click();  // cancelled
    ASSERT_EQ(t.services.file_requests.size(), 1u);
    const File_Request& r = t.services.file_requests[0];
    EXPECT_EQ(r.Mode, File_Mode::Save);
    // The proposed name is the airfoil name with .idp added; filter index 2 selects the second
    // pair, the .idp filter.
    EXPECT_EQ(r.Proposed_Name, "Wing root.idp");
    EXPECT_EQ(r.Filter, "All Files (*.*)|*.*|Data Files(*.idp)|*.idp");
    EXPECT_EQ(r.Filter_Index, 2);
    EXPECT_EQ(r.Start_Folder, st().Design_Folder);
    EXPECT_EQ(st().Data_File[0], data_file);
    w.Segment_Click(2);
    w.Slope_Bar_Change(7300);
    EXPECT_TRUE(w.Parameters_Changed());

    const std::string path = (t.folder.path() / "root.idp").string();
    Choose(path);
    w.mnuFileSave_Click();
    // The file holds exactly the parameter text of the current design under the given name.
    EXPECT_EQ(Read_File(path), Parameter_File_Text("Wing root", Design()));
    // Data_File takes the same folder and stem with the .dat extension, and the chosen folder
    // becomes the design folder.
    EXPECT_EQ(st().Data_File[0], (t.folder.path() / "root.dat").string());
    EXPECT_EQ(st().Design_Folder, t.folder.str() + "/");
    EXPECT_FALSE(w.Parameters_Changed());
  });
  // Saving also writes FileNames.txt in that folder.
  EXPECT_TRUE(std::filesystem::exists(t.folder.path() / "FileNames.txt"));
  EXPECT_EQ(t.services.file_requests.size(), 2u);
}

TEST_F(Window_Fixture, OpeningAFileDetectsTheOptions) {
  Inverse_Design_Parameters symmetric = Default_Symmetric_Parameters();
  Inverse_Design_Parameters shifted = symmetric;
  // Moving one lower boundary breaks the mirror image, so Symmetric must be detected as off.
  shifted.Theta_Slope[10] = 62;
  Inverse_Design_Parameters falling = symmetric;
  // A raised slope on parameter 2 breaks the ordering, so continuous slope must be detected as
  // off.
  falling.Slope[2] = 0.02;
  struct Case {
    const char* file;
    Inverse_Design_Parameters design;
    bool symmetric;
    bool continuous;
  };
  const Case cases[] = {
      {"symmetric.idp", symmetric, true, true},
      {"shifted.idp", shifted, false, true},
      {"falling.idp", falling, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Write(c.file, Parameter_File_Text(c.file, c.design));
    // Each option starts opposite to what the file implies, so a correct result shows the file set
    // it.
    st().Symmetric_Create_Option = !c.symmetric;
    st().ContinuousSlope_Option = !c.continuous;
    Open([&](Inverse_Design_Dialog& w) {
      w.mnuAirfoilDefault1_Click();
      EXPECT_TRUE(w.Default_Symmetric_Checked());
      // Set again because loading the symmetric sample turned Symmetric on.
      st().Symmetric_Create_Option = !c.symmetric;
      Choose(path);
      w.mnuFileOpen_Click();
      EXPECT_EQ(st().Symmetric_Create_Option, c.symmetric);
      EXPECT_EQ(st().ContinuousSlope_Option, c.continuous);
      EXPECT_EQ(w.Airfoil_Name(), c.file);
      EXPECT_EQ(st().Airfoil_Name[0], c.file);
      EXPECT_EQ(st().Data_File[0], path);
      // Opening a file clears both sample check marks.
      EXPECT_FALSE(w.Default_Symmetric_Checked());
      EXPECT_FALSE(w.Default_Nonsymmetric_Checked());
      EXPECT_FALSE(w.Parameters_Changed());
      // The last good design is the file's content; only the boundaries of the current design are
      // compared with it.
      EXPECT_EQ(st().Last_Good_Parameters, c.design);
      EXPECT_EQ(Design().Theta_Slope, c.design.Theta_Slope);
      // Each case cancels so the next run opens afresh.
      w.Cancel_Click();
    });
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Window_Fixture, AMalformedFileChangesNothing) {
  // The fourth line is not a number.
  const std::string path = Write("bad.idp", "Bad\r\n.7612\r\n.443\r\n1.2 x\r\n");
  Open([&](Inverse_Design_Dialog& w) {
    const Inverse_Design_Parameters design = Design();
    Choose(path);
    w.mnuFileOpen_Click();
    // The standard error message number 13 names the routine that failed.
    EXPECT_EQ(Messages(), std::vector<std::string>{msg::Standard_Error(13, "Form13.mnuFileOpen_Click")});
    EXPECT_EQ(Design(), design);
    EXPECT_EQ(w.Airfoil_Name(), "Before");
    EXPECT_NE(st().Data_File[0], path);
    EXPECT_FALSE(w.Closed());
  });
}

// ---- Samples -------------------------------------------------------------------------------

TEST_F(Window_Fixture, SampleSetsLoadWithTheirOptions) {
  Open([&](Inverse_Design_Dialog& w) {
    w.mnuContinuousDisplay_Click();
    // Loading the sample turns continuous display back on, along with continuous slope and
    // trailing-edge adjustment, and turns Symmetric off.
    w.mnuAirfoilDefault2_Click();
    EXPECT_EQ(w.Airfoil_Name(), "Default Non-symmetric");
    EXPECT_FALSE(w.Default_Symmetric_Checked());
    EXPECT_TRUE(w.Default_Nonsymmetric_Checked());
    EXPECT_FALSE(st().Symmetric_Create_Option);  // off although it was on
    EXPECT_TRUE(st().ContinuousDisplay_Option && st().ContinuousSlope_Option && st().TrailingEdgeAdjust_Option);
    const Inverse_Design_Parameters table = Default_Nonsymmetric_Parameters();
    EXPECT_NEAR(Design().End_V, table.End_V, 1e-12);
    EXPECT_NEAR(Design().Slope[6], table.Slope[6], 2e-5);  // to the bar's step
    EXPECT_EQ(Design().Theta_Slope, table.Theta_Slope);
    EXPECT_EQ(st().Last_Good_Parameters, Design());
    // The sample loads as stored, so its third residual stays large.
    EXPECT_GT(std::fabs(Residuals()[2]), 1e-3);  // no closure iteration
    EXPECT_GT(std::stod(w.Lift()), 0.2);

    // Cleared before the symmetric sample, which leaves this option as it is.
    st().ContinuousSlope_Option = false;
    w.mnuAirfoilDefault1_Click();
    EXPECT_EQ(w.Airfoil_Name(), "Default Symmetric");
    EXPECT_TRUE(w.Default_Symmetric_Checked());
    EXPECT_FALSE(w.Default_Nonsymmetric_Checked());
    EXPECT_TRUE(st().Symmetric_Create_Option);
    EXPECT_FALSE(st().ContinuousSlope_Option);  // unchanged
    EXPECT_EQ(st().Last_Good_Parameters, Default_Symmetric_Parameters());
  });
}

// ---- Drawings ------------------------------------------------------------------------------

TEST_F(Window_Fixture, DrawingsHighlightWhatChanged) {
  Open([&](Inverse_Design_Dialog& w) {
    const RGB marker{128, 128, 255}, full{0, 0, 255}, light{166, 166, 255};
    // A negative radius matches circles of any radius.
    auto count = [&](Drawn::Kind kind, RGB colour, double radius = -1) {
      int n = 0;
      for (const Drawn& d : picture.drawn) {
        if (d.kind == kind && d.color == colour && (radius < 0 || d.radius == radius)) ++n;
      }
      return n;
    };
    w.Segment_Click(2);  // parameter 5: nodes 42 .. 43
    // Six transition markers and two full circles for nodes 42 and 43.
    EXPECT_EQ(count(Drawn::Kind::Circle, marker, st().Screen_Transition_Symbol_Size), 6);
    EXPECT_EQ(count(Drawn::Kind::Circle, full, st().Screen_Symbol_Size - 1), 2);
    EXPECT_GT(count(Drawn::Kind::Line, light), 40);
    // Moving the end slope bar highlights the recovery region, 16 nodes.
    w.End_Slope_Bar_Change(500);  // the recovery region: nodes 1 .. 16
    EXPECT_EQ(count(Drawn::Kind::Circle, full, st().Screen_Symbol_Size - 1), 16);
    EXPECT_EQ(count(Drawn::Kind::Circle, marker, st().Screen_Transition_Symbol_Size), 1);
    // The airfoil: its recovery region black with marks, the rest grey, the mean line.
    EXPECT_EQ(count(Drawn::Kind::Circle, Black, st().Screen_Symbol_Size - 1), 16);
    EXPECT_EQ(count(Drawn::Kind::Line, Black), 3 + 15);  // the reference lines, nodes 16 .. 1
    EXPECT_EQ(count(Drawn::Kind::Line, RGB{153, 153, 153}), 90);
    EXPECT_GT(count(Drawn::Kind::Line, RGB{204, 204, 204}), 40);
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(Window_Fixture, AFailingDrawingWritesCreationErrors) {
  Open([&](Inverse_Design_Dialog& w) {
    // A zero chord makes the airfoil drawing fail on the next redraw.
    st().Chord[0] = 0;
    w.Segment_Click(2);
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_TRUE(t.services.messages[0].text.starts_with(
        "An unexpected error occured in the New_Airfoil_Draw subroutine."));
    // The error is also appended to CreationErrors.txt in the test folder.
    EXPECT_EQ(Read_File((t.folder.path() / "CreationErrors.txt").string()).substr(0, 42),
              "Error in subroutine New_Airfoil_Draw\nError");
    EXPECT_FALSE(w.Closed());
    // The chord is put back before Cancel so closing runs with a valid chord.
    st().Chord[0] = 1;
    w.Cancel_Click();
  });
}

TEST_F(Window_Fixture, CommandIsOnTheFileMenu) {
  Open([](Inverse_Design_Dialog& w) { w.Cancel_Click(); });
  // The shown-dialog log records one window, by its caption.
  EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{"Create An Airfoil"});
}

}  // namespace
}  // namespace corvane
