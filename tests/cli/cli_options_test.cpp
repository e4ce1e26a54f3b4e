/*
 * Checks Parse_Arguments, which turns a list of words into a variant holding either Cli_Options or
 * a Usage_Error with its message text. Each test first asserts which alternative the variant
 * holds. For an error it then looks for an expected phrase inside the text, and for options it
 * checks the parsed fields. Argument lists are built by splitting one line on white space, so no
 * case uses a quoted word. The help and version texts from msg are checked at the end.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_messages.h"

namespace corvane::cli {
namespace {

// Splits on white space with no quoting. An empty line gives an empty list, which the parser
// reports as "no AIRFOIL given".
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// With only an airfoil, every flag is false and every optional value is empty, so the program's
// start-up values apply. The default sweep is -8 to 22 degrees in 9 angles. naca2412 decodes as a
// 4-digit section with camber 2, position 40 (the second digit times ten) and thickness 12.
TEST(Cli_Options, Defaults_Are_The_Programs_Start_Up_State) {
  const auto parsed = Parse_Arguments({"naca2412"});
  ASSERT_TRUE(std::holds_alternative<Cli_Options>(parsed));
  const auto& o = std::get<Cli_Options>(parsed);
  EXPECT_FALSE(o.viscous);
  EXPECT_FALSE(o.compressibility);
  EXPECT_TRUE(o.reynolds.empty() && o.velocity.empty());
  // chord and altitude are optionals tested as booleans here, so neither may hold a value.
  EXPECT_FALSE(o.chord || o.altitude);
  EXPECT_FALSE(o.roughness || o.lower_transition || o.upper_transition);
  EXPECT_EQ(o.alpha_first, -8);
  EXPECT_EQ(o.alpha_last, 22);
  EXPECT_EQ(o.alpha_count, 9);
  EXPECT_FALSE(o.coefficients || o.surface || o.polar || o.coordinates);
  ASSERT_EQ(o.airfoils.size(), 1u);
  const auto* naca = std::get_if<Naca_Section>(&o.airfoils[0].kind);
  ASSERT_TRUE(naca);
  EXPECT_EQ(naca->type, 4);
  EXPECT_EQ(naca->camber, 2);
  EXPECT_EQ(naca->position, 40);
  EXPECT_EQ(naca->thickness, 12);
}

// Values are given both as the following word and after "=", and the checks below show that both
// forms reach the same fields.
TEST(Cli_Options, Reads_Every_Option_In_Both_Forms) {
  const auto parsed = Parse_Arguments(
      Words("--viscous --compressibility --reynolds=1.5e6 --chord 2.5 --altitude 5000 --alpha=-4:12:17 "
            "--roughness 1.5 --lower-transition 0.3 --upper-transition=0.6 --coefficients c.txt --surface s.txt "
            "--polar - --coordinates=xy.dat NACA23015 wing.dat ./naca0012"));
  // The message after << is evaluated only when the assertion fails, that is only when parsed
  // holds a Usage_Error, so this std::get cannot throw.
  ASSERT_TRUE(std::holds_alternative<Cli_Options>(parsed)) << std::get<Usage_Error>(parsed).text;
  const auto& o = std::get<Cli_Options>(parsed);
  EXPECT_TRUE(o.viscous);
  EXPECT_TRUE(o.compressibility);
  ASSERT_EQ(o.reynolds.size(), 1u);
  EXPECT_EQ(o.reynolds[0].value, 1500000);
  // The typed text is kept beside the value: 1.5e6 parses to 1,500,000 but stays "1.5e6" as text.
  EXPECT_EQ(o.reynolds[0].text, "1.5e6");  // typed into the dialog as given
  EXPECT_EQ(o.chord->value, 2.5);
  EXPECT_EQ(o.altitude->value, 5000);
  EXPECT_EQ(o.alpha_first, -4);
  EXPECT_EQ(o.alpha_last, 12);
  EXPECT_EQ(o.alpha_count, 17);
  EXPECT_EQ(o.roughness->value, 1.5);
  EXPECT_EQ(o.lower_transition->value, 0.3);
  EXPECT_EQ(o.upper_transition->value, 0.6);
  EXPECT_EQ(*o.coefficients, "c.txt");
  EXPECT_EQ(*o.surface, "s.txt");
  EXPECT_EQ(*o.polar, "-");
  EXPECT_EQ(*o.coordinates, "xy.dat");
  // The uppercase NACA23015 is taken as a 5-digit section with type 230, its first three digits,
  // and thickness 15. wing.dat and ./naca0012 are taken as coordinate files.
  ASSERT_EQ(o.airfoils.size(), 3u);
  const auto* naca = std::get_if<Naca_Section>(&o.airfoils[0].kind);
  ASSERT_TRUE(naca);
  EXPECT_EQ(naca->type, 230);
  EXPECT_EQ(naca->thickness, 15);
  EXPECT_TRUE(std::holds_alternative<Coordinate_File>(o.airfoils[1].kind));
  // A file with a NACA-like name, given with its folder.
  EXPECT_TRUE(std::holds_alternative<Coordinate_File>(o.airfoils[2].kind));
  // The airfoil text keeps the argument exactly as typed, folder prefix included.
  EXPECT_EQ(o.airfoils[2].text, "./naca0012");
}

// Every case must fail to parse. The text only has to contain the expected phrase, so it may carry
// more around it.
TEST(Cli_Options, Usage_Errors_Name_The_Option_And_Its_Range) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  // Range ends are inclusive: altitude 0..32000 rejects both 40000 and -1. An alpha COUNT of 2.5
  // is refused like an out-of-range count. With the "=" form the message shows the value alone, as
  // for -0.1. ./a/../out.txt and out.txt are the same file once normalised. The NACA cases cover
  // each digit rule: a camber digit 0..8, camber position 0 only without camber, and thickness
  // 06..25 for both lengths. They also cover the five 5-digit mean lines and the 4-or-5 digit
  // count.
  const Case cases[] = {
      {"", "no AIRFOIL given"},
      {"a b c d", "at most three AIRFOILs"},
      {"naca2412 --altitude 40000", "--altitude 40000 is outside 0..32000 ft"},
      {"naca2412 --altitude -1", "--altitude -1 is outside 0..32000 ft"},
      {"naca2412 --reynolds abc", "--reynolds needs a number in 20000..20000000, not \"abc\""},
      {"naca2412 --reynolds 10000", "--reynolds 10000 is outside 20000..20000000"},
      {"naca2412 --velocity 600", "--velocity 600 is outside 0.1..500 ft/s"},
      {"naca2412 --chord 0.1", "--chord 0.1 is outside 0.167..10 ft"},
      {"naca2412 --roughness 7", "--roughness 7 is outside 0..6"},
      {"naca2412 --lower-transition 1.5", "--lower-transition 1.5 is outside 0..1"},
      {"naca2412 --upper-transition=-0.1", "--upper-transition -0.1 is outside 0..1"},
      {"naca2412 --alpha 5:1:9", "--alpha needs FIRST < LAST"},
      {"naca2412 --alpha 0:10:40", "--alpha COUNT 40 is outside 2..31"},
      {"naca2412 --alpha 0:10:1", "--alpha COUNT 1 is outside 2..31"},
      {"naca2412 --alpha 0:10:2.5", "--alpha COUNT 2.5 is outside 2..31"},
      {"naca2412 --alpha -100:10:9", "--alpha FIRST -100 is outside -90..90 degrees"},
      {"naca2412 --alpha 0:10", "--alpha needs FIRST:LAST:COUNT"},
      {"naca2412 --alpha 0:x:9", "--alpha needs FIRST:LAST:COUNT"},
      {"naca2412 --chord", "--chord needs a value"},
      {"naca2412 --viscous=yes", "--viscous takes no value"},
      {"naca2412 --frobnicate", "unknown option --frobnicate"},
      {"naca2412 --reynolds 1e6 --velocity 100", "--reynolds and --velocity cannot be given together"},
      {"naca2412 --compressibility", "--compressibility needs --viscous"},
      {"naca2412 --polar - --surface -", "only one output can go to standard output"},
      {"naca2412 --polar=", "--polar needs a file name or -"},
      {"naca2412 --polar out.txt --coordinates out.txt", "--polar and --coordinates name the same file \"out.txt\""},
      {"naca2412 --coefficients ./a/../out.txt --surface out.txt",
       "--coefficients and --surface name the same file \"out.txt\""},
      {"naca2412 --dump-dir=", "--dump-dir needs a folder"},
      {"naca9412", "naca9412: the camber (first digit) must be 0..8"},
      {"naca2812", "naca2812: the camber position (second digit) must be 0..7"},
      {"naca2012", "naca2012: a cambered section needs a camber position 1..7"},
      {"naca0412", "naca0412: a section without camber has 0 as second digit"},
      {"naca2405", "naca2405: the thickness (last two digits) must be 06..25"},
      {"naca23030", "naca23030: the thickness (last two digits) must be 06..25"},
      {"naca23112", "naca23112: the 5-digit mean line must be one of 210, 220, 230, 240, 250"},
      {"naca241", "naca241: a NACA section has 4 or 5 digits"},
  };
  // ASSERT ends the whole test at the first case that parses and shows its arguments.
  for (const auto& c : cases) {
    const auto parsed = Parse_Arguments(Words(c.arguments));
    ASSERT_TRUE(std::holds_alternative<Usage_Error>(parsed)) << c.arguments;
    EXPECT_NE(std::get<Usage_Error>(parsed).text.find(c.message), std::string::npos)
        << c.arguments << ": " << std::get<Usage_Error>(parsed).text;
  }
}

// Every option of the airfoil kinds, modifiers, modes, outputs and batches refuses a bad value
// with a message naming the option.
TEST(Cli_Options, Bad_Values_Of_Every_Kind_Modifier_Mode_And_Output_Name_The_Option) {
  // message is a phrase the usage error text must contain.
  struct Case {
    const char* arguments;
    const char* message;
  };
  // --flap and --respace change the airfoil given before them, so they fail when they come first.
  // Flap type 7 has an angle range of -60..0 instead of -30..30, and HINGE_Y is accepted only for
  // types 6 and 7. An empty field, as in 4:0.7:5::0.8, skips HINGE_Y and still reaches BREAK_X. In
  // comma lists an empty item is reported as "", and each item is range-checked on its own.
  // --constant-lift and --wing exclude --reynolds, --chord and each other. The DXF options need
  // --dxf, and the same-file check covers --dxf and --chart too.
  const Case cases[] = {
      {"naca2412 --jobs 0", "--jobs needs a whole number in 1..1024, not \"0\""},
      {"naca2412 --jobs x", "--jobs needs a whole number in 1..1024, not \"x\""},
      {"naca2412 --jobs 2000", "--jobs needs a whole number in 1..1024"},
      {"naca2412 --quiet=1", "--quiet takes no value"},
      {"naca2412 --batch=yes", "--batch takes no value"},
      {"--flap 1:0.7:5 naca2412", "--flap changes the AIRFOIL before it, and there is none"},
      {"naca2412 --flap 8:0.7:5", "--flap TYPE needs a whole number in 1..7, not \"8\""},
      {"naca2412 --flap 1:0.3:5", "--flap HINGE_X 0.3 is outside 0.4..0.9"},
      {"naca2412 --flap 1:0.7:40", "--flap ANGLE 40 is outside -30..30 degrees"},
      {"naca2412 --flap 7:0.7:5", "--flap ANGLE 5 is outside -60..0 degrees"},
      {"naca2412 --flap 1:0.7", "--flap needs TYPE:HINGE_X:ANGLE[:HINGE_Y[:BREAK_X]], not \"1:0.7\""},
      {"naca2412 --flap 6:0.7:5:0.1", "--flap HINGE_Y 0.1 is outside -0.2..0"},
      {"naca2412 --flap 4:0.7:5::0.8", "--flap BREAK_X cannot lie aft of HINGE_X"},
      {"naca2412 --flap 1:0.7:5:-0.1", "--flap HINGE_Y is given for types 6 and 7 only"},
      {"naca2412 --respace 50", "--respace needs one of 51, 73, 91, 121, 181, 241, double, not \"50\""},
      {"naca2412 --respace", "--respace needs a value"},
      {"--respace 51", "--respace changes the AIRFOIL before it, and there is none"},
      {"naca2412 --meanline base:six:0.3/1", "--meanline BASE needs one of current, thickness, not \"base\""},
      {"naca2412 --meanline current:five:0.3/1", "--meanline TYPE needs one of six, four, not \"five\""},
      {"naca2412 --meanline current:six:2/1", "--meanline six CL 2 is outside -1..1"},
      {"naca2412 --meanline current:six:0.3/2", "--meanline six A 2 is outside 0..1"},
      {"naca2412 --meanline current:four:20/40", "--meanline four CAMBER 20 is outside -10..10"},
      {"naca2412 --meanline current:four:2/140", "--meanline four POSITION 140 is outside 0..100"},
      {"naca2412 --meanline current:six:0.1/1+0.1/1+0.1/1+0.1/1", "--meanline six: at most three mean lines"},
      {"naca2412 --meanline current:six:0.3", "--meanline six needs CL/A[+CL/A[+CL/A]], not \"0.3\""},
      {"naca6:62:12", "naca6:62:12 FAMILY needs one of 63, 63A, 64, 64A, 65, 65A, 66, 67, 747A, not \"62\""},
      {"naca6:64:30", "naca6:64:30 THICKNESS 30 is outside 6..21"},
      {"naca6:64", "naca6 needs naca6:FAMILY:THICKNESS[:CL/A[+CL/A[+CL/A]]], not \"naca6:64\""},
      {"naca6:67:12", "naca6:67:12: the 67-015 section is 15 per cent thick"},
      {"naca6:64:12:2/1", "naca6:64:12:2/1 CL 2 is outside -1..1"},
      {"naca6:64:12:0.3/1.5", "naca6:64:12:0.3/1.5 A 1.5 is outside 0..1"},
      {"naca6:64:12:0.3", "naca6:64:12:0.3 needs CL/A[+CL/A[+CL/A]], not \"0.3\""},
      {"marlow:1,0,1,0,0,0", "marlow:1,0,1,0,0,0 XC 1 is outside -0.2..0"},
      {"marlow:-0.1,0.05,1.05,0.02,0.2", "marlow needs marlow:XC,YC,XT,YT,D,ANGLE"},
      {"marlow:-0.1,0.05,1.05,0.02,0.2,x", "ANGLE needs a number in -1..8, not \"x\""},
      {"marlow:-0.1,0.05,1.05,0.02,0.2,9", "ANGLE 9 is outside -1..8"},
      {"inverse:", "inverse needs inverse:symmetric, inverse:nonsymmetric or inverse:FILE.idp"},
      {"xyz:", "xyz needs xyz:FILE"},
      {"a.dxf#0", "a.dxf#N needs a whole number in 1..1000000, not \"0\""},
      {"a.dxf#x", "a.dxf#N needs a whole number in 1..1000000, not \"x\""},
      {"naca2412 --constant-lift 40", "--constant-lift needs MIN_SPEED:MAX_SPEED, not \"40\""},
      {"naca2412 --constant-lift 1:100", "--constant-lift MIN_SPEED 1 is outside 5..220 ft/s"},
      {"naca2412 --constant-lift 100:105", "--constant-lift MAX_SPEED must be at least 10 ft/s above MIN_SPEED"},
      {"naca2412 --constant-lift 40:600", "--constant-lift MAX_SPEED 600 is outside 50..500 ft/s"},
      {"naca2412 --constant-lift 40:100 --reynolds 1e6", "--reynolds cannot be given with --constant-lift"},
      {"naca2412 --wing 1000:30:100:4:3:0", "--wing needs WEIGHT:SPAN:MAX_SPEED:ROOT_CHORD:TIP_CHORD:INCIDENCE:WASHOUT"},
      {"naca2412 --wing 100:30:100:4:3:0:0", "--wing WEIGHT 100 is outside 400..4000 lb"},
      {"naca2412 --wing 1000:30:100:4:5:0:0", "--wing TIP_CHORD cannot be longer than ROOT_CHORD"},
      {"naca2412 --wing 1000:30:100:4:3:0:0 --chord 3", "--chord cannot be given with --wing"},
      {"naca2412 --constant-lift 40:100 --wing 1000:30:100:4:3:0:0", "--wing cannot be given with --constant-lift"},
      {"naca2412 --dxf-form line", "--dxf-form, --dxf-chord and --dxf-origin need --dxf"},
      {"naca2412 --dxf a.dxf --dxf-form curve", "--dxf-form needs one of polyline, 2dpolyline, line, not \"curve\""},
      {"naca2412 --dxf a.dxf --dxf-chord 0", "--dxf-chord needs a number above 0, not \"0\""},
      {"naca2412 --dxf a.dxf --dxf-chord x", "--dxf-chord needs a number above 0, not \"x\""},
      {"naca2412 --dxf a.dxf --dxf-origin 1,2", "--dxf-origin needs X,Y,Z, not \"1,2\""},
      {"naca2412 --dxf a.dxf --dxf-origin 1,2,x", "--dxf-origin needs X,Y,Z, not \"1,2,x\""},
      {"naca2412 --layout top", "--layout needs --coordinates"},
      {"naca2412 --coordinates a.dat --layout left", "--layout needs one of top, bottom, two-block, not \"left\""},
      {"naca2412 --chart bar a.svg", "--chart needs one of alpha, polar, velocity, not \"bar\""},
      {"naca2412 --chart alpha a.bmp", "--chart FILE needs the extension .svg, .png or .pdf, not \"a.bmp\""},
      {"naca2412 --chart alpha", "--chart needs a value"},
      {"naca2412 --chart polar a.svg", "--chart polar needs --viscous, --constant-lift or --wing"},
      {"naca2412 --chart alpha a.svg --dxf a.svg", "--dxf and --chart name the same file \"a.svg\""},
      {"naca2412 --json", "--json needs --info"},
      {"naca2412 --reynolds 2e5,,5e5", "--reynolds needs a number in 20000..20000000, not \"\""},
      {"naca2412 --reynolds 2e5,1e4", "--reynolds 10000 is outside 20000..20000000"},
      {"naca2412 --velocity 50,x", "--velocity needs a number in 0.1..500 ft/s, not \"x\""},
      {"naca2412 --dxf - --polar -", "only one output can go to standard output (-)"},
      {"naca2412 --info --polar -", "only one output can go to standard output (-)"},
  };
  // Same check as in the table of usage errors above.
  for (const auto& c : cases) {
    const auto parsed = Parse_Arguments(Words(c.arguments));
    ASSERT_TRUE(std::holds_alternative<Usage_Error>(parsed)) << c.arguments;
    EXPECT_NE(std::get<Usage_Error>(parsed).text.find(c.message), std::string::npos)
        << c.arguments << ": " << std::get<Usage_Error>(parsed).text;
  }
}

// The flight values are taken exactly as given (the window would round them to its dialog's
// steps); the speed or Reynolds number that follows from them must keep to the dialog's ranges.
TEST(Cli_Options, Flight_Values_That_Follow_Must_Keep_To_The_Dialogs_Ranges) {
  struct Case {
    const char* arguments;
    const char* message;  // empty: accepted
  };
  // Values not given take their defaults, 3,000,000 and a 4 ft chord, at sea level unless
  // --altitude is set. At 20,000,000 the derived speed scales inversely with chord: 788.5 ft/s at
  // 4 ft and 1577.0 at 2 ft. At 10 ft it would be 315.4 ft/s, inside 500, so that case passes.
  // With a list, each item is checked and named as typed, here 2e7. A speed of 0.5 ft/s at 10 ft
  // passes at sea level but gives only 13500 at 32000 ft. --constant-lift sets its own speeds, so
  // chord 0.167 passes.
  const Case cases[] = {
      {"naca2412", ""},
      {"naca2412 --chord 0.167",
       "--reynolds 3000000 (the default) and --chord 0.167 give a speed of 2833.0 ft/s, outside 0.1..500 ft/s"},
      {"naca2412 --reynolds 20000000 --chord 2", "--reynolds 20000000 and --chord 2 give a speed of 1577.0 ft/s"},
      {"naca2412 --reynolds 20000000", "--reynolds 20000000 and --chord 4 (the default) give a speed of 788.5"},
      {"naca2412 --reynolds 20000000 --chord 10", ""},
      {"naca2412 --reynolds 2e5,2e7", "--reynolds 2e7 and --chord 4 (the default) give a speed of 788.5"},
      {"naca2412 --velocity 500 --chord 10",
       "--velocity 500 and --chord 10 give a Reynolds number of 31705271, outside 20000..20000000"},
      {"naca2412 --velocity 0.5",
       "--velocity 0.5 and --chord 4 (the default) give a Reynolds number of 12682, outside 20000..20000000"},
      {"naca2412 --velocity 0.5 --chord 10", ""},
      {"naca2412 --velocity 0.5 --chord 10 --altitude 32000",
       "--velocity 0.5 and --chord 10 give a Reynolds number of 13500"},
      // The modes set their own speeds.
      {"naca2412 --chord 0.167 --constant-lift 40:150", ""},
  };
  // Accepted cases only check the kind of result. The std::get in the failure message runs only
  // when the expectation fails, that is when parsed holds a Usage_Error.
  for (const auto& c : cases) {
    const auto parsed = Parse_Arguments(Words(c.arguments));
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(std::holds_alternative<Cli_Options>(parsed)) << c.arguments << ": " << std::get<Usage_Error>(parsed).text;
    } else {
      ASSERT_TRUE(std::holds_alternative<Usage_Error>(parsed)) << c.arguments;
      EXPECT_NE(std::get<Usage_Error>(parsed).text.find(c.message), std::string::npos)
          << c.arguments << ": " << std::get<Usage_Error>(parsed).text;
    }
  }
}

// --help and --version parse as options with no airfoil, although an empty argument list is
// otherwise a usage error.
TEST(Cli_Options, Help_And_Version_Need_Nothing_Else) {
  for (const char* flag : {"--help", "--version"}) {
    const auto parsed = Parse_Arguments({flag});
    ASSERT_TRUE(std::holds_alternative<Cli_Options>(parsed)) << flag;
  }
  // The help text must mention every option, the exit statuses and both question texts.
  const std::string help = msg::Help_Text();
  for (const char* option : {"--viscous", "--reynolds", "--velocity", "--chord", "--altitude", "--alpha",
                             "--compressibility", "--roughness", "--lower-transition", "--upper-transition",
                             "--coefficients", "--surface", "--polar", "--coordinates", "--dump-dir", "Exit status",
                             "Do you really want to continue?", "Do you want to name it"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // This is the same text the end-to-end test expects from --version on standard output.
  EXPECT_EQ(msg::Version_Text(), "corvane-cli 2.2\n");
}

}  // namespace
}  // namespace corvane::cli
