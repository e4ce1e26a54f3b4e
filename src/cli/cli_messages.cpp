#include "cli/cli_messages.h"

#include "cli/console_services.h"
#include "core/format.h"

#ifndef CORVANE_VERSION
#define CORVANE_VERSION "2.2"
#endif

namespace corvane::cli::msg {

namespace {

std::string S(std::string_view text) { return std::string(text); }
std::string Quoted(std::string_view text) { return "\"" + S(text) + "\""; }
std::string Count_Range(int low, int high) { return std::to_string(low) + ".." + std::to_string(high); }

}  // namespace

std::string Version_Text() { return std::string("corvane-cli ") + CORVANE_VERSION + "\n"; }

std::string Help_Text() {
  std::string text =
      "Usage: corvane-cli [OPTIONS] AIRFOIL [AIRFOIL [AIRFOIL]]\n"
      "Analyses up to three airfoils over a sweep of angles of attack with the code of the Corvane\n"
      "program, and writes its result files.\n"
      "\n"
      "  AIRFOIL                   a coordinate file in any layout File > Open reads, or nacaXXXX /\n"
      "                            nacaXXXXX for a 4- or 5-digit section made by the generator (e.g.\n"
      "                            naca2412, naca23015; 5-digit mean lines 210..250, thickness 06..25);\n"
      "                            up to three, into slots 1..3. A file whose name looks like a NACA\n"
      "                            section is given with its folder: ./naca2412\n"
      "  --viscous                 viscous analysis (default: inviscid)\n"
      "  --reynolds RE             Reynolds number of every airfoil and angle, 20000..20000000\n"
      "                            (default 3000000)\n"
      "  --velocity FT_PER_S       free-stream speed instead of --reynolds, 0.1..500\n"
      "  --chord FEET              chord of every airfoil, 0.167..10 (default 4)\n"
      "  --altitude FEET           standard-atmosphere altitude, 0..32000 (default 0)\n"
      "  --alpha FIRST:LAST:COUNT  sweep in degrees, COUNT 2..31 evenly spaced, FIRST < LAST, both in\n"
      "                            -90..90 (default -8:22:9)\n"
      "  --compressibility         Karman-Tsien correction (as in the program, it needs --viscous)\n"
      "  --roughness R             0..6 (default 0)\n"
      "  --lower-transition X      forced transition x/c, 0..1 (default 1 = none); --upper-transition X\n"
      "                            likewise\n"
      "  --coefficients FILE|-     write the coefficients results file\n"
      "  --surface FILE|-          write the surface-values results file\n"
      "  --polar FILE|-            write a CSV polar: a header line, then one row per airfoil and angle\n"
      "                            with airfoil,alpha_deg,cl,cd,cm,reynolds,mach,xtr_upper,xtr_lower,\n"
      "                            xsep_upper,xsep_lower,status (transition and separation as x/c,\n"
      "                            1 = none); when inviscid, cd and the four positions are empty;\n"
      "                            status is ok, separated (the lift carries a separation correction:\n"
      "                            separation ahead of the trailing edge on either surface) or failed\n"
      "                            (the boundary layer could not be computed: cl, cd, cm and the\n"
      "                            positions are empty; the other angles go on)\n"
      "  --coordinates FILE|-      write the first airfoil in the \"Bottom Surface First\" layout\n"
      "  --dump-dir FOLDER         where the state dump Errors.txt goes when a calculation fails\n"
      "                            unexpectedly (default: the folder of the first output file, else\n"
      "                            the working folder); its path is told on standard error\n"
      "  --help, --version\n"
      "Values are typed into the program's Reynolds Number and Surface Conditions dialogs, which\n"
      "keep them to their own steps: Reynolds numbers to 2000, speeds to 0.1 ft/s, chords to\n"
      "0.01 ft, altitudes to 1 ft, roughness to 0.01, transitions to 0.001. As in the dialog, the\n"
      "speed that follows from the Reynolds number and the chord must lie in 0.1..500 ft/s, and the\n"
      "Reynolds number that follows from --velocity in 20000..20000000.\n"
      "Options take their value as the next argument or after \"=\" (--chord=2.5). With no output\n"
      "option the coefficients file goes to standard output; at most one output goes there, and\n"
      "no file is named by two. The result files are those of File > Save > Results, lines ending\n"
      "in CR LF; the polar's lines end in LF. Every output is made before any file is replaced, and\n"
      "the files are replaced only when all of them could be written.\n"
      "\n"
      "Messages of the program go to standard error. Its questions are answered so that the work\n"
      "goes on:\n";
  for (const auto& known : Console_Answers()) {
    text += "  " + known.asked + "\n      " + (known.answer == Answer::Yes ? "Yes" : "No") + ": " + known.effect + "\n";
  }
  text +=
      "  any other Yes/No question: Yes; any Retry/Cancel question: Cancel.\n"
      "Nothing is shown, drawn or printed; help pages are not opened.\n"
      "\n"
      "Exit status: 0 on success, 1 when an airfoil could not be read or analysed or an output\n"
      "could not be written (the reason on standard error; when an airfoil fails, no output is\n"
      "written), 2 on a usage error (also for flight values the dialog would not allow).\n";
  return text;
}

std::string Try_Help() { return "Try 'corvane-cli --help' for more information."; }

std::string Outside_Range(std::string_view option, double value, std::string_view range) {
  return S(option) + " " + Plain_Text(value) + " is outside " + S(range);
}

std::string Needs_Number(std::string_view option, std::string_view range, std::string_view text) {
  return S(option) + " needs a number in " + S(range) + ", not " + Quoted(text);
}

std::string Alpha_Form(std::string_view angles, int min_count, int max_count, std::string_view text) {
  return "--alpha needs FIRST:LAST:COUNT, FIRST < LAST in " + S(angles) + ", COUNT " +
         Count_Range(min_count, max_count) + ", not " + Quoted(text);
}

std::string Alpha_Count_Outside(double count, int min_count, int max_count) {
  return "--alpha COUNT " + Plain_Text(count) + " is outside " + Count_Range(min_count, max_count);
}

std::string Alpha_Order(std::string_view text) { return "--alpha needs FIRST < LAST, not " + Quoted(text); }

std::string Naca_Camber(std::string_view airfoil) { return S(airfoil) + ": the camber (first digit) must be 0..8"; }
std::string Naca_Camber_Position(std::string_view airfoil) {
  return S(airfoil) + ": the camber position (second digit) must be 0..7";
}
std::string Naca_Needs_Camber_Position(std::string_view airfoil) {
  return S(airfoil) + ": a cambered section needs a camber position 1..7";
}
std::string Naca_Position_Without_Camber(std::string_view airfoil) {
  return S(airfoil) + ": a section without camber has 0 as second digit";
}
std::string Naca_Mean_Line(std::string_view airfoil) {
  return S(airfoil) + ": the 5-digit mean line must be one of 210, 220, 230, 240, 250";
}
std::string Naca_Digits(std::string_view airfoil) { return S(airfoil) + ": a NACA section has 4 or 5 digits"; }
std::string Naca_Thickness(std::string_view airfoil) {
  return S(airfoil) + ": the thickness (last two digits) must be 06..25";
}

std::string Needs_File(std::string_view option) { return S(option) + " needs a file name or -"; }
std::string Needs_Folder(std::string_view option) { return S(option) + " needs a folder"; }
std::string Same_Output_File(std::string_view option, std::string_view other_option, std::string_view path) {
  return S(option) + " and " + S(other_option) + " name the same file " + Quoted(path);
}
std::string Default_Value(double value) { return Plain_Text(value) + " (the default)"; }
std::string Speed_Follows_Outside(std::string_view reynolds, std::string_view chord, double speed,
                                  std::string_view range) {
  return "--reynolds " + S(reynolds) + " and --chord " + S(chord) + " give a speed of " + Format(speed, "0.0") +
         " ft/s, outside " + S(range);
}
std::string Reynolds_Follows_Outside(std::string_view velocity, std::string_view chord, double reynolds,
                                     std::string_view range) {
  return "--velocity " + S(velocity) + " and --chord " + S(chord) + " give a Reynolds number of " +
         Format(reynolds, "0") + ", outside " + S(range);
}
std::string Takes_No_Value(std::string_view option) { return S(option) + " takes no value"; }
std::string Needs_Value(std::string_view option) { return S(option) + " needs a value"; }
std::string Unknown_Option(std::string_view option) { return "unknown option " + S(option); }

std::string Not_Read(std::string_view airfoil) { return S(airfoil) + " could not be read"; }
std::string Not_Analysed(std::string_view airfoil) { return S(airfoil) + " could not be analysed"; }
std::string No_Slot(std::string_view airfoil) { return S(airfoil) + ": no slot to load it into"; }
std::string Results_Not_Made(int error_number) {
  return "the results could not be written out (error " + std::to_string(error_number) + ")";
}
std::string File_Not_Written(std::string_view path) { return S(path) + " could not be written"; }
std::string Failed_With_Error(int error_number) { return "error " + std::to_string(error_number); }
std::string Dump_Kept(std::string_view path) { return "the state dump is written to " + S(path); }
std::string Dump_Not_Written(std::string_view path) { return "the state dump could not be written to " + S(path); }

std::string No_Value_Given(std::string_view prompt) { return "No value was given for " + Quoted(prompt) + "."; }
std::string Cannot_Show(std::string_view caption) {
  return "The dialog " + Quoted(caption) + " cannot be shown without a window.";
}
std::string Not_Opened(std::string_view path) { return "(not opened: " + S(path) + ")"; }
std::string Answered(std::string_view answer) { return "(answered " + S(answer) + ")"; }

}  // namespace corvane::cli::msg
