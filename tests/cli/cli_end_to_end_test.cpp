// corvane-cli run as a program: exit status, messages and output, and its result files
// against those the window program's save commands write for the same airfoils and options.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "cli_run.h"
#include "commands/flight_commands.h"
#include "commands/main_commands.h"
#include "core/dialog.h"
#include "core/format.h"
#include "dialogs/coordinate_file_dialog.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/reynolds_number.h"
#include "dialogs/surface_conditions.h"
#include "failing_writes.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Cli_Run;
using testing::Csv_Rows;
using testing::Fly_Exactly;
using testing::Read_File;
using testing::Run_Cli;
using testing::Script;
using testing::Temp_Folder;
using testing::Test_App;

// Usage errors exit with 2 and leave standard output empty. Standard error gets the program-name
// prefix, the message and a hint line. --help and --version exit with 0 and write only to standard
// output.
TEST(Cli_Program, Usage_Errors_Exit_With_2_And_Help_With_0) {
  Temp_Folder folder;
  // Run_Cli runs the program on this argument line inside the temporary folder and collects its
  // exit status, standard output and standard error.
  const Cli_Run usage = Run_Cli("naca2412 --altitude 40000", folder);
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_EQ(usage.err, "corvane-cli: --altitude 40000 is outside 0..32000 ft\n"
                       "Try 'corvane-cli --help' for more information.\n");

  const Cli_Run help = Run_Cli("--help", folder);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: corvane-cli [OPTIONS] AIRFOIL"), std::string::npos);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(Run_Cli("--version", folder).out, "corvane-cli 2.2\n");
}

// A missing input file is a run-time failure with status 1, not a usage error. The named output
// must not appear even though the first airfoil is good.
TEST(Cli_Program, A_Missing_File_Exits_With_1_And_Writes_Nothing) {
  Temp_Folder folder;
  const Cli_Run run = Run_Cli("naca2412 no-such-file.dat --coefficients out.txt", folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no-such-file.dat"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.txt"));
}

// Missing values take their defaults. 3,000,000 with a 0.167 ft chord gives the 2833.0 ft/s in the
// message, and 500 ft/s with a 10 ft chord gives a Reynolds number above 20,000,000. "p.csv" and
// "./p.csv" count as one file.
TEST(Cli_Program, Refuses_Flight_Values_The_Dialog_Would_Not_Allow_And_Files_Named_Twice) {
  Temp_Folder folder;
  const Cli_Run mach = Run_Cli("naca2412 --chord 0.167 --polar p.csv", folder);
  EXPECT_EQ(mach.status, 2);
  EXPECT_EQ(mach.err, "corvane-cli: --reynolds 3000000 (the default) and --chord 0.167 give a speed of 2833.0 ft/s, "
                      "outside 0.1..500 ft/s\nTry 'corvane-cli --help' for more information.\n");
  const Cli_Run reynolds = Run_Cli("naca2412 --velocity 500 --chord 10 --polar p.csv", folder);
  EXPECT_EQ(reynolds.status, 2);
  EXPECT_NE(reynolds.err.find("--velocity 500 and --chord 10 give a Reynolds number of "), std::string::npos)
      << reynolds.err;
  const Cli_Run twice = Run_Cli("naca2412 --polar p.csv --surface ./p.csv", folder);
  EXPECT_EQ(twice.status, 2);
  EXPECT_EQ(twice.err, "corvane-cli: --surface and --polar name the same file \"p.csv\"\n"
                       "Try 'corvane-cli --help' for more information.\n");
  // The check follows all three refused runs, so it shows that none of them created the polar
  // file.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "p.csv"));
  // Within the ranges it runs.
  EXPECT_EQ(Run_Cli("naca2412 --reynolds 20000000 --chord 10 --polar p.csv", folder).status, 0);
}

// Outputs replace existing files only once every output has succeeded. On a failure both earlier
// files keep their contents, and nothing else stays in the folder.
TEST(Cli_Program, Replaces_Its_Files_Only_When_Every_Output_Is_Written) {
  // One output that cannot be written, and every write failing half-way (a full disk).
  struct Case {
    // setup is shell text run before the program, surface is the --surface argument, and failed is
    // text standard error must contain.
    std::string setup, surface, failed;
  };
  // In the first case the folder "missing" does not exist, so only the surface output fails. In
  // the second, ulimit -f 1 caps the size of any file written. trap '' XFSZ ignores the signal
  // that limit raises, so writes fail with an error instead of ending the process, and the
  // coefficients file is reported.
  const Case cases[] = {
      {"", "--surface missing/s.txt", "missing/s.txt could not be written"},
      {"ulimit -f 1; trap '' XFSZ;", "--surface s.txt", "c.txt could not be written"},
  };
  for (const auto& [setup, surface, failed] : cases) {
    SCOPED_TRACE(setup + surface);
    Temp_Folder folder;
    testing::Write_Whole(folder.path() / "c.txt", "earlier coefficients");
    testing::Write_Whole(folder.path() / "s.txt", "earlier surface values");
    const Cli_Run run = Run_Cli("naca2412 --viscous --coefficients c.txt " + surface, folder, setup);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(failed), std::string::npos) << run.err;
    EXPECT_EQ(testing::Read_Whole(folder.path() / "c.txt"), "earlier coefficients");
    EXPECT_EQ(testing::Read_Whole(folder.path() / "s.txt"), "earlier surface values");
    // Only the two earlier files and the captured stdout.txt and stderr.txt may remain, so any
    // temporary file the run made must be gone.
    EXPECT_EQ(testing::Folder_Entries(folder.path()),
              (std::vector<std::string>{"c.txt", "s.txt", "stderr.txt", "stdout.txt"}));
  }
}

// Dump_Folder is checked on parsed options without running the program. The result ends with a
// slash, relative paths resolve against the current folder, and --dump-dir takes precedence over
// the output files.
TEST(Cli_Program, A_State_Dump_Goes_Beside_The_Outputs_Or_Where_Dump_Dir_Says) {
  const std::string here = std::filesystem::current_path().string();
  // With no output file, or only "-" outputs and a bare file name, the dump goes in the current
  // folder. In the third case out/ from the polar is chosen, not xy/ from the coordinates.
  // dumps/../kept collapses to kept, and an absolute --dump-dir is kept as given.
  const std::pair<const char*, std::string> cases[] = {
      {"naca0012", here + "/"},
      {"naca0012 --coefficients - --polar p.csv", here + "/"},
      {"naca0012 --surface - --polar out/p.csv --coordinates xy/a.dat", here + "/out/"},
      {"naca0012 --coordinates /data/a.dat --dump-dir dumps/../kept", here + "/kept/"},
      {"naca0012 --dump-dir /var/dumps/", "/var/dumps/"},
  };
  for (const auto& [arguments, folder] : cases) {
    std::vector<std::string> words;
    std::istringstream in(arguments);
    // Splitting on white space is enough because no argument here contains a space.
    for (std::string w; in >> w;) words.push_back(w);
    const auto parsed = cli::Parse_Arguments(words);
    ASSERT_TRUE(std::holds_alternative<cli::Cli_Options>(parsed)) << arguments;
    EXPECT_EQ(cli::Dump_Folder(std::get<cli::Cli_Options>(parsed)), folder) << arguments;
  }
}

// TMPDIR points the program at a folder inside the test's own, so any temporary file left behind
// makes tmp non-empty.
TEST(Cli_Program, No_Run_Leaves_Anything_In_The_Temporary_Folder) {
  Temp_Folder folder;
  for (const char* sub : {"tmp", "out", "dumps"}) std::filesystem::create_directory(folder.path() / sub);
  const std::string setup = "TMPDIR='" + folder.str() + "/tmp'";
  const std::string airfoil = std::string(CORVANE_TEST_DATA_DIR) + "/naca0012_selig.dat";
  struct Case {
    std::string arguments;
    int status;
    const char* dump_folder;  // where a state dump would go
  };
  // The third case reads its first airfoil from the test data and then fails on the second. The
  // data path is quoted because the line goes through a shell, as the setup text shows.
  const Case cases[] = {
      // The boundary layer cannot be marched at the highest angles: those rows fail, the run goes on.
      {"naca0012 --viscous --alpha 0:90:2 --polar out/p.csv", 0, "out"},
      {"naca0012 --viscous --alpha 0:90:2 --polar - --dump-dir dumps", 0, "dumps"},
      {"'" + airfoil + "' no-such-file.dat --polar out/p.csv", 1, "out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Cli_Run run = Run_Cli(c.arguments, folder, setup);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "tmp"));
    const std::string dump = folder.str() + "/" + c.dump_folder + "/Errors.txt";
    // A state dump exists only after an unexpected error. When one occurs, the message must name
    // Errors.txt in the expected folder and the file must begin with the dump heading. Otherwise
    // only the empty tmp folder is checked.
    if (run.err.find("An unexpected error occured") != std::string::npos) {
      EXPECT_NE(run.err.find("corvane-cli: the state dump is written to " + dump + "\n"), std::string::npos)
          << run.err;
      EXPECT_EQ(Read_File(dump).rfind("Error in subroutine ", 0), 0u);
    }
  }
}

// 17 angles from -4 to 12 are one degree apart, so row k holds -4 + (k - 1) degrees, and the
// header makes 18 rows. The bounds are broad sanity ranges, not exact values.
TEST(Cli_Program, Viscous_Polar_Of_A_Naca_2412_Is_Physically_Sensible) {
  Temp_Folder folder;
  const Cli_Run run = Run_Cli("naca2412 --viscous --alpha -4:12:17 --polar -", folder);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Csv_Rows(run.out);
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"airfoil", "alpha_deg", "cl", "cd", "cm", "reynolds", "mach",
                                               "xtr_upper", "xtr_lower", "xsep_upper", "xsep_lower", "status"}));
  double previous_cl = -1e9;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const auto& r = rows[k];
    ASSERT_EQ(r.size(), 12u);
    // A separated row still carries values and is accepted beside "ok".
    EXPECT_TRUE(r[11] == "ok" || r[11] == "separated") << r[11];
    EXPECT_EQ(r[0], "NACA 2412");
    const double alpha = std::stod(r[1]), cl = std::stod(r[2]), cd = std::stod(r[3]), cm = std::stod(r[4]);
    EXPECT_DOUBLE_EQ(alpha, -4.0 + static_cast<double>(k - 1));
    // Every row carries the default Reynolds number and the Mach number that goes with it.
    EXPECT_EQ(r[5], "3000000");
    EXPECT_NEAR(std::stod(r[6]), 0.106, 0.001);
    // Lift about 0.25 at zero incidence, rising some 0.1 per degree below the stall.
    EXPECT_GT(cl, previous_cl) << alpha;
    // Above 8 degrees only the rising lift is checked, since the curve bends toward the stall.
    if (alpha <= 8) {
      EXPECT_NEAR(cl, 0.25 + 0.11 * alpha, 0.08) << alpha;
    }
    // Drag of a smooth section at three million: a few thousandths, growing with lift.
    EXPECT_GT(cd, 0.004) << alpha;
    // The drag limit is widened from 0.01 to 0.025 above 6 degrees.
    EXPECT_LT(cd, alpha <= 6 ? 0.01 : 0.025) << alpha;
    // The moment of a 2 % camber about the quarter chord.
    EXPECT_NEAR(cm, -0.055, 0.035) << alpha;
    // Columns 7 to 10 are the transition and separation positions as fractions of the chord, so
    // each must lie in 0..1.
    for (std::size_t c = 7; c <= 10; ++c) {
      const double x = std::stod(r[c]);
      EXPECT_GE(x, 0) << alpha;
      EXPECT_LE(x, 1) << alpha;
    }
    previous_cl = cl;
  }
  // Upper-surface transition moves forward as the angle grows, the lower one aft.
  EXPECT_GT(std::stod(rows[1][7]), std::stod(rows[17][7]));
  EXPECT_LT(std::stod(rows[1][8]), std::stod(rows[17][8]));
}

// --alpha 0:90:2 asks for only 0 and 90 degrees. At 90 degrees the row keeps the airfoil, angle,
// Reynolds and Mach numbers, leaves the result cells empty and is marked "failed". The program
// still exits with 0 and reports the error without a state dump.
TEST(Cli_Program, An_Angle_Whose_Boundary_Layer_Fails_Gets_Empty_Cells_And_The_Run_Goes_On) {
  Temp_Folder folder;
  const Cli_Run run = Run_Cli("naca0012 --viscous --alpha 0:90:2 --polar -", folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("There is an error in the boundary layer calculations for"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Errors.txt"), std::string::npos) << run.err;
  const auto rows = Csv_Rows(run.out);
  ASSERT_EQ(rows.size(), 3u);
  // Angles are written with two decimals.
  EXPECT_EQ(rows[1][1], "0.00");
  EXPECT_NEAR(std::stod(rows[1][2]), 0, 1e-3);  // a symmetric section at zero incidence
  EXPECT_NE(rows[1][3], "");
  EXPECT_EQ(rows[1][11], "ok");
  EXPECT_EQ(rows[2], (std::vector<std::string>{"NACA 0012", "90.00", "", "", "", "3000000", "0.1060", "", "", "", "",
                                               "failed"}));
}

// Without --viscous the drag and the four boundary-layer cells stay empty, while lift is written
// with four decimals.
TEST(Cli_Program, Inviscid_Polar_Has_No_Drag_Or_Boundary_Layer) {
  Temp_Folder folder;
  const Cli_Run run = Run_Cli("naca0012 --alpha 0:4:2 --polar -", folder);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Csv_Rows(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][0], "NACA 0012");
  EXPECT_EQ(rows[1][2], "0.0000");  // a symmetric section at zero incidence
  EXPECT_EQ(rows[1][3], "");
  for (std::size_t c = 7; c <= 10; ++c) EXPECT_EQ(rows[2][c], "");
}

// The window program is driven through scripted dialogs and its save commands. The console program
// then runs with the same options, and both pairs of files must match byte for byte.
TEST(Cli_Program, Writes_The_Files_The_Window_Programs_Save_Commands_Write) {
  // The window program: Options > Viscous, File > Create > NACA 4 and 5 digit (2412 by its
  // bars), Options > Reynolds Number (5,000 ft, two million typed), then File > Save >
  // Results > Coefficients and Surface Values.
  Test_App t;
  Run_Command(t.app, cmd::Viscous);
  // Each dialog script is queued before the command that opens it. The three bar changes give the
  // section named above, and OK_Click accepts it.
  t.services.dialog_scripts.push_back(Script<Naca_4_5_Dialog>([](Naca_4_5_Dialog& d) {
    d.MaxMean_Bar_Change(200);
    d.MaxMeanPos_Bar_Change(400);
    d.Thickness_Bar_Change(120);
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Create_Naca_4_5);
  // Prompt answers are used in order: the altitude click takes "5000" and the Reynolds click takes
  // "2000000", then UpdateCalcs_Click applies them.
  t.services.prompt_answers = {"5000", "2000000"};
  t.services.dialog_scripts.push_back(Script<Reynolds_Number_Dialog>([](Reynolds_Number_Dialog& d) {
    d.Altitude_Click();
    d.Reynold_Click();
    d.UpdateCalcs_Click();
  }));
  Run_Command(t.app, cmd::Reynolds_Number);
  ASSERT_EQ(t.st().Reynolds[0][0], 2000000);
  // The window keeps the speed to its dialog's step; the console tool flies at the speed that
  // follows from the Reynolds number exactly. The window analyses again at that speed.
  Fly_Exactly(t.st(), 5000, 4, 2000000);
  Recalculate_In_Mode(t.app);
  const auto coefficients = t.folder.path() / "window coefficients.txt";
  const auto surface = t.folder.path() / "window surface.txt";
  // File choices are used in the order of the save commands below: coefficients first, then
  // surface values.
  t.services.file_choices.push_back({File_Outcome::Chosen, coefficients.string(), t.folder.str()});
  t.services.file_choices.push_back({File_Outcome::Chosen, surface.string(), t.folder.str()});
  Run_Command(t.app, cmd::Save_Coefficients);
  Run_Command(t.app, cmd::Save_Surface_Values);
  ASSERT_TRUE(std::filesystem::exists(coefficients));

  Temp_Folder folder;
  const Cli_Run run =
      Run_Cli("naca2412 --viscous --altitude 5000 --reynolds 2000000 --coefficients c.txt --surface s.txt", folder);
  ASSERT_EQ(run.status, 0) << run.err;
  // With every output going to a file, nothing reaches standard output.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Read_File(folder.path() / "c.txt"), Read_File(coefficients));
  EXPECT_EQ(Read_File(folder.path() / "s.txt"), Read_File(surface));

  // Without an output option the coefficients go to standard output.
  const Cli_Run to_output = Run_Cli("naca2412 --viscous --altitude 5000 --reynolds 2000000", folder);
  EXPECT_EQ(to_output.out, Read_File(coefficients));
}

// The same comparison for a coordinate file, with surface conditions set before it is opened.
TEST(Cli_Program, A_Coordinate_File_Gives_The_Files_Of_The_Window_Program) {
  const std::string airfoil = std::string(CORVANE_TEST_DATA_DIR) + "/naca0012_selig.dat";
  // The window program: Options > Viscous, Options > Surface Conditions (roughness 1 and a
  // lower transition at 0.4 typed), File > Open the file, then File > Save > Results >
  // Coefficients and File > Save > Airfoil Coordinates > Bottom Surface First.
  Test_App t;
  Run_Command(t.app, cmd::Viscous);
  // The roughness click takes "1" and the lower-transition click takes "0.4".
  t.services.prompt_answers = {"1", "0.4"};
  t.services.dialog_scripts.push_back(Script<Surface_Conditions_Dialog>([](Surface_Conditions_Dialog& d) {
    d.Roughness_Label_Click();
    d.Lower_Surface_Transition_Click();
    d.UpdateCalcs_Click();
  }));
  Run_Command(t.app, cmd::Surface_Conditions);
  // This first queued file choice answers File > Open, and the Coordinate_File_Dialog script
  // accepts the file as read.
  t.services.file_choices.push_back({File_Outcome::Chosen, airfoil, CORVANE_TEST_DATA_DIR});
  t.services.dialog_scripts.push_back(
      Script<Coordinate_File_Dialog>([](Coordinate_File_Dialog& d) { d.OK_Click(); }));
  Run_Command(t.app, cmd::Open);
  // The point count confirms the file loaded before anything is saved.
  ASSERT_EQ(t.st().Foil_Data_Count[0], 69);
  const auto coefficients = t.folder.path() / "coefficients.txt";
  const auto coordinates = t.folder.path() / "coordinates.dat";
  t.services.file_choices.push_back({File_Outcome::Chosen, coefficients.string(), t.folder.str()});
  t.services.file_choices.push_back({File_Outcome::Chosen, coordinates.string(), t.folder.str()});
  Run_Command(t.app, cmd::Save_Coefficients);
  Run_Command(t.app, cmd::Save_Bottom_First);
  ASSERT_TRUE(std::filesystem::exists(coefficients));
  ASSERT_TRUE(std::filesystem::exists(coordinates));

  Temp_Folder folder;
  const Cli_Run run = Run_Cli("'" + airfoil + "' --viscous --roughness 1 --lower-transition 0.4 "
                              "--coefficients c.txt --coordinates xy.dat", folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read_File(folder.path() / "c.txt"), Read_File(coefficients));
  EXPECT_EQ(Read_File(folder.path() / "xy.dat"), Read_File(coordinates));
  // The program's messages about the file (none for a good one) and nothing else.
  EXPECT_EQ(run.err, "");
}

// Flight values are not rounded to the window's steps. A comma list of Reynolds numbers or speeds
// gives one polar per value, one after another in the CSV.
TEST(Cli_Program, Takes_Flight_Values_Exactly_And_Lists_Give_One_Polar_Each) {
  Temp_Folder folder;
  const Cli_Run help = Run_Cli("--help", folder);
  EXPECT_NE(help.out.find("takes --reynolds, --velocity, --chord and --altitude exactly"), std::string::npos);
  EXPECT_NE(help.out.find("--reynolds 501000 is 501000"), std::string::npos);

  // The window would keep 501,000 to its step of 2,000 and the speed to 0.1 ft/s.
  const double density = Atmosphere_Density(1000), viscosity = Atmosphere_Viscosity(1000);
  const double a = Speed_Of_Sound(Atmosphere_Temperature(1000));
  const auto mach = [&](double speed) { return Format(speed / a, "0.0000"); };
  const double speed = Speed_From_Reynolds(501000, density, 3, viscosity);
  const Cli_Run run = Run_Cli("naca0012 --viscous --altitude 1000 --chord 3 --reynolds 501000,2e6 --alpha 0:4:2 --polar -",
                              folder);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Csv_Rows(run.out);
  // Two Reynolds numbers times two angles give four rows plus the header: rows 1 and 2 belong to
  // 501000, rows 3 and 4 to 2,000,000.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1][5], "501000");
  EXPECT_EQ(rows[1][6], mach(speed));
  EXPECT_EQ(rows[3][5], "2000000");
  EXPECT_EQ(rows[3][6], mach(Speed_From_Reynolds(2e6, density, 3, viscosity)));

  // Without --altitude or --chord, the Reynolds numbers come from sea level and the 4 ft default
  // chord, written as whole numbers. Row 4 is the second angle of the 60 ft/s polar.
  const Cli_Run speeds = Run_Cli("naca0012 --velocity 19.7,60 --alpha 0:4:2 --polar -", folder);
  ASSERT_EQ(speeds.status, 0) << speeds.err;
  const auto speed_rows = Csv_Rows(speeds.out);
  ASSERT_EQ(speed_rows.size(), 5u);
  const double sea_level = Reynolds_From_Speed(19.7, Atmosphere_Density(0), 4, Atmosphere_Viscosity(0));
  EXPECT_EQ(speed_rows[1][5], Format(sea_level, "0"));
  EXPECT_EQ(speed_rows[4][5], Format(Reynolds_From_Speed(60, Atmosphere_Density(0), 4, Atmosphere_Viscosity(0)), "0"));
}

// The question goes to standard error followed by the answer the program gives itself, and the
// analysis still runs at 100,000.
TEST(Cli_Program, Questions_Are_Answered_So_The_Work_Goes_On) {
  Temp_Folder folder;
  // The Reynolds Number dialog asks before it takes a Reynolds number below 200,000.
  const Cli_Run run = Run_Cli("naca0012 --viscous --reynolds 100000 --alpha 0:4:2 --polar -", folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Do you really want to continue?\n(answered Yes)\n"), std::string::npos) << run.err;
  const auto rows = Csv_Rows(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][5], "100000");
  EXPECT_NE(rows[1][3], "");  // analysed viscous
}

}  // namespace
}  // namespace corvane
