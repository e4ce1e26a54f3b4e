// corvane-cli against the window program: each airfoil kind, modifier, mode and output of the
// command line gives the numbers and files the window's own commands give on the same inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cli/picture_files.h"
#include "cli/run_outputs.h"
#include "cli_run.h"
#include "commands/main_commands.h"
#include "core/format.h"
#include "core/whole_file.h"
#include "dialogs/constant_lift_dialog.h"
#include "dialogs/control_surface.h"
#include "dialogs/coordinate_file_dialog.h"
#include "dialogs/coordinate_spacing.h"
#include "dialogs/dxf_import_dialog.h"
#include "dialogs/inverse_design_dialog.h"
#include "dialogs/marlow.h"
#include "dialogs/mean_line.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/naca_6_7.h"
#include "dialogs/wing_dialog.h"
#include "dialogs/xyz_import_dialog.h"
#include "geometry_files/dxf_writer.h"
#include "reports/charts.h"
#include "reports/report_values.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Cli_Run;
using testing::Read_File;
using testing::Run_Cli;
using testing::Script;
using testing::Temp_Folder;
using testing::Test_App;

const std::string Selig_File = std::string(CORVANE_TEST_DATA_DIR) + "/naca0012_selig.dat";

// ---- What a user of the window does ----

void Open_File(Test_App& t, const std::string& path) {
  t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str()});
  t.services.dialog_scripts.push_back(Script<Coordinate_File_Dialog>([](Coordinate_File_Dialog& d) { d.OK_Click(); }));
  Run_Command(t.app, cmd::Open);
}

// The NACA 4/5 generator's bars: camber per cent, position per cent, thickness per cent.
void Create_Naca(Test_App& t, int camber, int position, int thickness) {
  t.services.dialog_scripts.push_back(Script<Naca_4_5_Dialog>([=](Naca_4_5_Dialog& d) {
    d.MaxMean_Bar_Change(camber * 100);
    d.MaxMeanPos_Bar_Change(position * 100);
    d.Thickness_Bar_Change(thickness * 10);
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Create_Naca_4_5);
}

// The NACA 6/7 generator: a family, the thickness and the first mean line typed when given.
void Create_Naca_6(Test_App& t, int family, std::vector<std::string> typed) {
  for (const auto& text : typed) t.services.prompt_answers.push_back(text);
  t.services.dialog_scripts.push_back(Script<Naca_6_7_Dialog>([=](Naca_6_7_Dialog& d) {
    d.Family_Click(family);
    if (!typed.empty()) d.Thickness_Click();
    for (std::size_t j = 1; 2 * j < typed.size(); ++j) {
      d.Design_Lift_Click(static_cast<int>(j));
      d.MeanLine_Click(static_cast<int>(j));
    }
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Create_Naca_6_7);
}

void Create_Marlow(Test_App& t, const std::vector<std::pair<Marlow_Dialog::Parameter, double>>& values) {
  t.services.dialog_scripts.push_back(Script<Marlow_Dialog>([=](Marlow_Dialog& d) {
    for (const auto& [p, value] : values) {
      const auto& c = Marlow_Dialog::Controls[static_cast<std::size_t>(p)];
      d.Bar_Change(p, static_cast<int>(std::lround((value - c.Offset) * c.Divisor)));
    }
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Create_Marlow);
}

// The inverse design: the second sample design or a parameter file, Create, OK (its question
// about the unsaved design answered Yes, the first button).
void Create_Inverse(Test_App& t, const std::string& file) {
  if (!file.empty()) t.services.file_choices.push_back({File_Outcome::Chosen, file, t.folder.str()});
  t.services.dialog_scripts.push_back(Script<Inverse_Design_Dialog>([=](Inverse_Design_Dialog& d) {
    if (file.empty()) {
      d.mnuAirfoilDefault2_Click();
    } else {
      d.mnuFileOpen_Click();
    }
    d.Create_Button_Click();
    d.UpdateCalcs_Click();
  }));
  Run_Command(t.app, cmd::Inverse_Design);
}

template <class Dialog>
void Import(Test_App& t, Command command, const std::string& path, const std::string& name) {
  t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str()});
  t.services.dialog_scripts.push_back(Script<Dialog>([=](Dialog& d) {
    d.Name_Change(name);
    d.OK_Click();
  }));
  Run_Command(t.app, command);
}

// Control Surface Modeling: the type, x/c (and the break point, y/c) typed, the deflection's
// bar at (300 - position) / 10 degrees.
void Flap(Test_App& t, int type, std::vector<std::string> typed, int position) {
  for (const auto& text : typed) t.services.prompt_answers.push_back(text);
  t.services.dialog_scripts.push_back(Script<Control_Surface_Dialog>([=](Control_Surface_Dialog& d) {
    d.Type_Click(type);
    d.Hinge_Xc_Click();
    if (type == 4) d.BreakPoint_Xc_Click();
    if (type >= 6) d.Hinge_Yc_Click();
    d.Rotation_Angle_Bar_Change(position);
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Control_Surface);
}

void Respace(Test_App& t, int option) {  // -1: double
  t.services.dialog_scripts.push_back(Script<Coordinate_Spacing_Dialog>([=](Coordinate_Spacing_Dialog& d) {
    if (option < 0) {
      d.DoubleSurface_Click();
    } else {
      d.Option_Click(option);
    }
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Coordinate_Spacing);
}

void Mean_Line(Test_App& t, bool thickness, bool six, std::vector<std::string> typed) {
  for (const auto& text : typed) t.services.prompt_answers.push_back(text);
  t.services.dialog_scripts.push_back(Script<Mean_Line_Dialog>([=](Mean_Line_Dialog& d) {
    if (thickness) d.Thickness_Distribution_Click();
    if (six) {
      d.Six_Digit_Click();
    } else {
      d.Four_Digit_Click();
    }
    for (std::size_t j = 1; 2 * j <= typed.size(); ++j) {
      d.Design_Lift_Click(static_cast<int>(j));
      d.MeanLine_Click(static_cast<int>(j));
    }
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Mean_Line);
}

void Select(Test_App& t, int slot) {
  constexpr Command slots[] = {cmd::Airfoil_1, cmd::Airfoil_2, cmd::Airfoil_3};
  Run_Command(t.app, slots[slot]);
}

// Files made before the runs: a parameter file of the inverse design (the second sample with
// its first segment's slope moved), a drawing file holding NACA 4415 twice (the second at twice
// the chord), and an x, y, z file of the NACA 0012 file's points.
struct Input_Files {
  Temp_Folder folder;
  std::string design = (folder.path() / "design.idp").string();
  std::string drawing = (folder.path() / "two.dxf").string();
  std::string points = (folder.path() / "section.xyz").string();

  Input_Files() {
    Test_App t;
    t.services.file_choices.push_back({File_Outcome::Chosen, design, folder.str()});
    t.services.dialog_scripts.push_back(Script<Inverse_Design_Dialog>([](Inverse_Design_Dialog& d) {
      d.mnuAirfoilDefault2_Click();
      d.Slope_Bar_Change(d.Slope_Bar().Value + 20);
      d.mnuFileSave_Click();
      d.Cancel_Click();
    }));
    Run_Command(t.app, cmd::Inverse_Design);

    Create_Naca(t, 4, 4, 15);
    const std::string one = Dxf_File_Text(t.st(), 0, Dxf_Form::Continuous_Polyline, {});
    const std::string two = Dxf_File_Text(t.st(), 0, Dxf_Form::Continuous_Polyline, {2, 0, 1, 0});
    // Both outlines in one drawing: the first file's entities, then the second's.
    const auto entities = [](const std::string& text) {
      const auto from = text.find("ENTITIES");
      const auto to = text.rfind("  0\r\nENDSEC");
      return text.substr(from + 10, to - from - 10);
    };
    const auto head = one.substr(0, one.find("ENTITIES") + 10);
    const auto tail = one.substr(one.rfind("  0\r\nENDSEC"));
    EXPECT_TRUE(Write_Whole_File(drawing, head + entities(one) + entities(two) + tail));

    std::string xyz;
    std::istringstream lines(Read_File(Selig_File));
    std::string line;
    std::getline(lines, line);  // the name
    while (std::getline(lines, line)) {
      if (line.find_first_not_of(" \r") != std::string::npos) xyz += line + " 0.25\n";
    }
    EXPECT_TRUE(Write_Whole_File(points, xyz));
    EXPECT_TRUE(std::filesystem::exists(design));
  }
};

struct Window_Files {
  std::string coefficients, coordinates;
};

// The window: Options > Viscous, the actions, then File > Save > Results > Coefficients and
// Airfoil Coordinates > Bottom Surface First of the current slot.
Window_Files Window(const std::function<void(Test_App&)>& actions) {
  Test_App t;
  // The profile tables shipped beside the program.
  std::filesystem::copy(std::filesystem::path(CORVANE_DATA_DIR) / "NACAProfiles", t.folder.path() / "NACAProfiles",
                        std::filesystem::copy_options::recursive);
  Run_Command(t.app, cmd::Viscous);
  actions(t);
  EXPECT_TRUE(t.services.dialog_scripts.empty() && t.services.prompt_answers.empty());
  EXPECT_TRUE(t.st().Slot_Filled(0));
  const auto coefficients = t.folder.path() / "window coefficients.txt";
  const auto coordinates = t.folder.path() / "window coordinates.dat";
  Select(t, 0);
  t.services.file_choices.push_back({File_Outcome::Chosen, coefficients.string(), t.folder.str()});
  t.services.file_choices.push_back({File_Outcome::Chosen, coordinates.string(), t.folder.str()});
  Run_Command(t.app, cmd::Save_Coefficients);
  Run_Command(t.app, cmd::Save_Bottom_First);
  return {Read_File(coefficients), Read_File(coordinates)};
}

TEST(Cli_Matches_Window, Every_Airfoil_Kind_Modifier_And_Mode) {
  const Input_Files files;
  using P = Marlow_Dialog::Parameter;
  struct Case {
    std::string arguments;
    std::function<void(Test_App&)> window;
  };
  const Case cases[] = {
      {"naca6:64:12:0.4/1", [](Test_App& t) { Create_Naca_6(t, 2, {"12", "0.4", "1"}); }},
      {"naca6:63a:15:0.3/1+-0.1/0.5",
       [](Test_App& t) { Create_Naca_6(t, 1, {"15", "0.3", "1", "-0.1", "0.5"}); }},
      {"naca6:747A:15", [](Test_App& t) { Create_Naca_6(t, 8, {}); }},
      {"marlow:-0.1,0.05,1.05,0.02,0.2,3",
       [](Test_App& t) {
         Create_Marlow(t, {{P::Xc, -0.1}, {P::Yc, 0.05}, {P::Xt, 1.05}, {P::Yt, 0.02}, {P::D, 0.2}, {P::Angle, 3}});
       }},
      {"inverse:nonsymmetric", [](Test_App& t) { Create_Inverse(t, ""); }},
      {"'inverse:" + files.design + "'", [&](Test_App& t) { Create_Inverse(t, files.design); }},
      // The second outline: the count told, the first refused, the second taken.
      {"'" + files.drawing + "#2'",
       [&](Test_App& t) {
         t.services.answers = {Answer::OK, Answer::No, Answer::Yes};
         Import<Dxf_Import_Dialog>(t, cmd::Import_Dxf, files.drawing, "two#2");
       }},
      {"'" + files.drawing + "'", [&](Test_App& t) { Import<Dxf_Import_Dialog>(t, cmd::Import_Dxf, files.drawing, "two"); }},
      {"'xyz:" + files.points + "'",
       [&](Test_App& t) { Import<Xyz_Import_Dialog>(t, cmd::Import_Xyz, files.points, "section"); }},
      {"naca2412 --flap 1:0.75:-10",
       [](Test_App& t) {
         Create_Naca(t, 2, 4, 12);
         Flap(t, 1, {"0.75"}, 400);
       }},
      {"naca2412 --flap 4:0.7:5::0.65",
       [](Test_App& t) {
         Create_Naca(t, 2, 4, 12);
         Flap(t, 4, {"0.7", "0.65"}, 250);
       }},
      {"naca2412 --flap 6:0.7:12.5:-0.05",
       [](Test_App& t) {
         Create_Naca(t, 2, 4, 12);
         Flap(t, 6, {"0.7", "-0.05"}, 175);
       }},
      {"naca0012 --flap 7:0.72:-20:-0.03",
       [](Test_App& t) {
         Create_Naca(t, 0, 0, 12);
         Flap(t, 7, {"0.72", "-0.03"}, 500);
       }},
      {"'" + Selig_File + "' --respace 91",
       [](Test_App& t) {
         Open_File(t, Selig_File);
         Respace(t, 2);
       }},
      {"naca2412 --respace double",
       [](Test_App& t) {
         Create_Naca(t, 2, 4, 12);
         Respace(t, -1);
       }},
      {"naca0012 --meanline current:four:2/40",
       [](Test_App& t) {
         Create_Naca(t, 0, 0, 12);
         Mean_Line(t, false, false, {"2", "40"});
       }},
      {"naca4412 --meanline thickness:six:0.3/1+0.1/0.5",
       [](Test_App& t) {
         Create_Naca(t, 4, 4, 12);
         Mean_Line(t, true, true, {"0.3", "1", "0.1", "0.5"});
       }},
      // Modifiers apply in the order given.
      {"naca2412 --respace 121 --flap 1:0.75:-10 --respace 73",
       [](Test_App& t) {
         Create_Naca(t, 2, 4, 12);
         Respace(t, 3);
         Flap(t, 1, {"0.75"}, 400);
         Respace(t, 1);
       }},
      {"naca2412 --constant-lift 40:150",
       [](Test_App& t) {
         Create_Naca(t, 2, 4, 12);
         t.services.prompt_answers = {"150", "40"};
         t.services.dialog_scripts.push_back(Script<Constant_Lift_Dialog>([](Constant_Lift_Dialog& d) {
           d.Maximum_V_Click();
           d.Minimum_V_Click();
           d.UpdateCalcs_Click();
         }));
         Run_Command(t.app, cmd::Constant_Lift);
       }},
      {"naca2412 naca0012 --altitude 3000 --wing 1200:30:120:4.5:3:2:1",
       [](Test_App& t) {
         Create_Naca(t, 2, 4, 12);
         Select(t, 1);
         Create_Naca(t, 0, 0, 12);
         t.services.prompt_answers = {"1200", "30", "120", "4.5", "3", "2", "1", "3000"};
         t.services.dialog_scripts.push_back(Script<Wing_Dialog>([](Wing_Dialog& d) {
           d.Gross_Weight_Click();
           d.Wing_Span_Click();
           d.Max_Speed_FPS_Click();
           d.Airfoil_Root_Chord_Click();
           d.Airfoil_Tip_Chord_Click();
           d.Incidence_Degrees_Click();
           d.Washout_Degrees_Click();
           d.Altitude_Click();
           d.UpdateCalcs_Click();
         }));
         Run_Command(t.app, cmd::Wing_Simulation);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Window_Files window = Window(c.window);
    Temp_Folder folder;
    const Cli_Run run = Run_Cli(c.arguments + " --viscous --coefficients c.txt --coordinates xy.dat", folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read_File(folder.path() / "c.txt"), window.coefficients);
    EXPECT_EQ(Read_File(folder.path() / "xy.dat"), window.coordinates);
  }
}

TEST(Cli_Matches_Window, Every_Output) {
  // The window: NACA 2412 inviscid, then each save command.
  Test_App t;
  Create_Naca(t, 2, 4, 12);
  const auto saved = [&](Command command, const std::function<void()>& dialog = {}) {
    const auto path = t.folder.path() / "saved";
    std::filesystem::remove(path);
    t.services.file_choices.push_back({File_Outcome::Chosen, path.string(), t.folder.str()});
    if (dialog) dialog();
    Run_Command(t.app, command);
    return Read_File(path);
  };
  const auto dxf = [&](Dxf_Form form, const char* chord, const char* x, const char* y, const char* z) {
    return saved(cmd::Save_Dxf, [=, &t] {
      t.services.dialog_scripts.push_back(Script<Dxf_Save_Dialog>([=](Dxf_Save_Dialog& d) {
        d.Form_Click(form);
        if (chord) d.Chord_Length_Change(chord);
        if (x) d.X_Coordinate_Change(x);
        if (y) d.Y_Coordinate_Change(y);
        if (z) d.Z_Coordinate_Change(z);
        d.AirfoilSaveDXF();
        d.Form_Unload();
      }));
    });
  };
  struct Case {
    std::string arguments, expected;
  };
  const Case cases[] = {
      {"--coefficients out", saved(cmd::Save_Coefficients)},
      {"--surface out", saved(cmd::Save_Surface_Values)},
      {"--coordinates out --layout top", saved(cmd::Save_Top_First)},
      {"--coordinates out --layout bottom", saved(cmd::Save_Bottom_First)},
      {"--coordinates out --layout two-block", saved(cmd::Save_Mixed)},
      {"--dxf out", dxf(Dxf_Form::Continuous_Polyline, nullptr, nullptr, nullptr, nullptr)},
      {"--dxf out --dxf-form 2dpolyline --dxf-chord 2.5", dxf(Dxf_Form::Polyline_2d, "2.5", nullptr, nullptr, nullptr)},
      {"--dxf out --dxf-form line --dxf-origin 1,-2,0.5", dxf(Dxf_Form::Line, nullptr, "1", "-2", "0.5")},
      {"--polar out", Polar_Csv_Text(t.st())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    ASSERT_FALSE(c.expected.empty());
    Temp_Folder folder;
    const Cli_Run run = Run_Cli("naca2412 " + c.arguments, folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read_File(folder.path() / "out"), c.expected);
  }
}

TEST(Cli_Matches_Window, Polar_Of_The_Constant_Lift_Mode_Carries_The_Speed_Of_Each_Row) {
  Test_App t;
  Run_Command(t.app, cmd::Viscous);
  Create_Naca(t, 2, 4, 12);
  t.services.prompt_answers = {"150", "40"};
  t.services.dialog_scripts.push_back(Script<Constant_Lift_Dialog>([](Constant_Lift_Dialog& d) {
    d.Maximum_V_Click();
    d.Minimum_V_Click();
    d.UpdateCalcs_Click();
  }));
  Run_Command(t.app, cmd::Constant_Lift);
  Temp_Folder folder;
  const Cli_Run run = Run_Cli("naca2412 --viscous --constant-lift 40:150 --polar -", folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Polar_Csv_Header(true) + Polar_Csv_Rows(t.st(), Loaded_Slots(t.st()), true));
  const auto rows = testing::Csv_Rows(run.out);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].back(), "speed_ft_s");
  for (std::size_t j = 1; j < rows.size(); ++j) {
    EXPECT_EQ(rows[j].back(), Format(t.st().Free_Stream_Velocity[0][j - 1], "0.00"));
  }
  EXPECT_NE(rows[1].back(), rows[9].back());  // each angle flies at its own speed
}

TEST(Cli_Matches_Window, Info_Tells_What_The_Generator_Shows) {
  Test_App t;
  std::filesystem::copy(std::filesystem::path(CORVANE_DATA_DIR) / "NACAProfiles", t.folder.path() / "NACAProfiles",
                        std::filesystem::copy_options::recursive);
  std::string cl, cm, zero_lift;
  t.services.prompt_answers = {"12", "0.4", "1"};
  t.services.dialog_scripts.push_back(Script<Naca_6_7_Dialog>([&](Naca_6_7_Dialog& d) {
    d.Family_Click(2);
    d.Thickness_Click();
    d.Design_Lift_Click(1);
    d.MeanLine_Click(1);
    cl = d.Theoretical_Cl();
    cm = d.Theoretical_Cm();
    zero_lift = d.Design_Zero_Lift();
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Create_Naca_6_7);
  const std::string name = t.st().Airfoil_Name[0];
  const std::string points = std::to_string(t.st().Foil_Data_Count[0]);

  Temp_Folder folder;
  const Cli_Run text = Run_Cli("naca6:64:12:0.4/1 naca2412 --info", folder);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, "naca6:64:12:0.4/1: " + name + ", " + points + " points, ideal lift coefficient " + cl +
                          ", ideal pitching moment " + cm + ", angle of zero lift (degrees) " + zero_lift +
                          "\nnaca2412: NACA 2412, 51 points\n");
  const Cli_Run json = Run_Cli("naca6:64:12:0.4/1 --info --json", folder);
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out, "{\"airfoil\":\"naca6:64:12:0.4/1\",\"status\":\"ok\",\"name\":\"" + name + "\",\"points\":" +
                          points + ",\"ideal_cl\":" + cl + ",\"ideal_cm\":" + cm + ",\"zero_lift_angle\":" + zero_lift +
                          "}\n");
}

TEST(Cli_Matches_Window, Every_Chart_In_Every_Format) {
  // The window: Options > Viscous, NACA 2412 and NACA 0012 in slots 1 and 2; each chart drawn
  // on a picture of the console tool's size.
  Test_App t;
  Run_Command(t.app, cmd::Viscous);
  Create_Naca(t, 2, 4, 12);
  Select(t, 1);
  Create_Naca(t, 0, 0, 12);
  struct Case {
    const char* name;
    Chart_Kind kind;
  };
  const Case charts[] = {{"alpha", Chart_Kind::Alpha_Plot}, {"polar", Chart_Kind::Drag_Polar},
                         {"velocity", Chart_Kind::Velocity}};
  for (const auto& chart : charts) {
    cli::Picture_File_Surface picture(cli::Chart_Width, cli::Chart_Height);
    Draw_Chart(t.app, chart.kind, picture);
    ASSERT_GT(picture.Primitives().size(), 20u);
    const std::pair<std::string, std::string> files[] = {
        {"chart.svg", cli::Svg_Text(picture)}, {"chart.PNG", cli::Png_Bytes(picture)}, {"chart.pdf", cli::Pdf_Text(picture)}};
    for (const auto& [name, expected] : files) {
      SCOPED_TRACE(std::string(chart.name) + " " + name);
      Temp_Folder folder;
      const Cli_Run run = Run_Cli(std::string("naca2412 naca0012 --viscous --chart ") + chart.name + " " + name, folder);
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_TRUE(Read_File(folder.path() / name) == expected);
    }
  }
}

}  // namespace
}  // namespace corvane
