/*
 * Builds every text the command-line tool shows. This covers the version line, the full help page,
 * the usage-error messages for options and airfoil arguments, the failure and dump messages, the
 * progress line, and the notes for dialogs and questions met without a window. Each function
 * returns a fresh std::string assembled from its arguments around fixed wording. Computed numbers
 * go through Plain_Text or Format, while text the user typed is echoed as given, usually inside
 * double quotes. Nothing here keeps state or prints; the callers decide where each text goes.
 */
#include "cli/cli_messages.h"

#include "cli/console_services.h"
#include "core/format.h"

#ifndef CORVANE_VERSION
// Used only when the build does not define CORVANE_VERSION; Version_Text appends it with +, so it
// must be a string.
#define CORVANE_VERSION "2.2"
#endif

namespace corvane::cli::msg {

namespace {

// Converts to std::string so that messages can be chained with + onto string literals, which
// std::string_view does not allow.
std::string S(std::string_view text) { return std::string(text); }
// Quoted("2,5") gives "\"2,5\""; messages quote the user's text so that empty or spaced values
// stay visible.
std::string Quoted(std::string_view text) { return "\"" + S(text) + "\""; }
// Count_Range(2, 31) gives "2..31", the form the help page uses for ranges.
std::string Count_Range(int low, int high) { return std::to_string(low) + ".." + std::to_string(high); }

}  // namespace

// Unlike the other messages, this one ends in a newline, so it can be written as it stands.
std::string Version_Text() { return std::string("corvane-cli ") + CORVANE_VERSION + "\n"; }

// The page is assembled in three parts: the fixed text, one entry per preset console answer, and
// the closing text with exit statuses and an example. The ranges and defaults written here are
// only text; nothing in this function checks them.
std::string Help_Text() {
  std::string text =
      "Usage: corvane-cli [OPTIONS] AIRFOIL [MODIFIERS] [AIRFOIL [MODIFIERS] ...]\n"
      "Makes, modifies and analyses airfoils over a sweep of angles of attack with the code of the\n"
      "Corvane program, driving its own commands and dialogs, and writes its result files.\n"
      "Without --batch up to three airfoils are analysed together, in slots 1..3.\n"
      "\n"
      "AIRFOIL (a file whose name looks like one of the other forms is given with its folder:\n"
      "./naca2412):\n"
      "  FILE                      a coordinate file in any layout File > Open reads\n"
      "  FILE.dxf, FILE.dxf#N      a drawing-interchange file (File > Import): the first valid\n"
      "                            outline, or the N-th; it is named after the file (FILE, FILE#N)\n"
      "  xyz:FILE                  an x, y, z point file (File > Import), named after the file\n"
      "  nacaXXXX, nacaXXXXX       a NACA 4- or 5-digit section made by the generator (naca2412,\n"
      "                            naca23015; 5-digit mean lines 210..250, thickness 06..25)\n"
      "  naca6:FAMILY:THICKNESS[:CL/A[+CL/A[+CL/A]]]\n"
      "                            a NACA 6- or 7-series section: FAMILY 63, 63A, 64, 64A, 65, 65A,\n"
      "                            66, or the fixed sections 67 (67-015) and 747A (747A015), whose\n"
      "                            THICKNESS is 15; THICKNESS 6..21 per cent; up to three a= mean\n"
      "                            lines, design lift CL -1..1 and A 0..1 (naca6:64:12:0.4/1,\n"
      "                            naca6:63A:15:0.3/1+-0.1/0.5, naca6:747A:15)\n"
      "  marlow:XC,YC,XT,YT,D,ANGLE\n"
      "                            a Marlow section: XC -0.2..0, YC 0..0.2, XT 1..1.1, YT 0..0.05,\n"
      "                            D -0.8..0.8, ANGLE -1..8 degrees\n"
      "  inverse:symmetric, inverse:nonsymmetric, inverse:FILE.idp\n"
      "                            the inverse design's airfoil: its window opens, takes a sample\n"
      "                            design or opens the parameter file, then Create and OK\n"
      "MODIFIERS change the AIRFOIL before them, in the order given, as the Edit commands do:\n"
      "  --flap TYPE:HINGE_X:ANGLE[:HINGE_Y[:BREAK_X]]\n"
      "                            Control Surface Modeling: TYPE 1 simple hinge on the top surface,\n"
      "                            2 on the bottom surface, 3 on the centerline, 4 Frise on the top\n"
      "                            surface, 5 Frise on the bottom surface, 6 Frise at a hinge height,\n"
      "                            7 simple flap; HINGE_X 0.4..0.9 x/c; ANGLE in degrees, positive\n"
      "                            raises the trailing edge, -30..30 (type 7: -60..0); HINGE_Y\n"
      "                            -0.2..0 y/c for types 6 and 7; BREAK_X 0.4..HINGE_X for type 4\n"
      "                            (4:0.7:-10::0.65)\n"
      "  --respace 51|73|91|121|181|241|double\n"
      "                            Coordinate Spacing (double: airfoils of up to 125 points)\n"
      "  --meanline BASE:TYPE:V1[+V2[+V3]]\n"
      "                            Mean Line Modification: BASE current or thickness; TYPE six, each\n"
      "                            V then CL/A (CL -1..1, A 0..1), or four, each V then\n"
      "                            CAMBER/POSITION (CAMBER -10..10, POSITION 0..100 per cent)\n"
      "Numbers of the generators and modifiers are typed into their dialogs (or set on their bars)\n"
      "and take the dialogs' steps: thickness 0.1, lift 0.001, a 0.01, x/c 0.001, degrees 0.1.\n"
      "\n"
      "Analysis:\n"
      "  --viscous                 viscous analysis (default: inviscid)\n"
      "  --reynolds RE[,RE...]     Reynolds number of every airfoil and angle, 20000..20000000\n"
      "                            (default 3000000); a list gives one run, and one polar, per value\n"
      "  --velocity FT_PER_S[,...] free-stream speed instead of --reynolds, 0.1..500; a list likewise\n"
      "  --chord FEET              chord of every airfoil, 0.167..10 (default 4)\n"
      "  --altitude FEET           standard-atmosphere altitude, 0..32000 (default 0)\n"
      "  --alpha FIRST:LAST:COUNT  sweep in degrees, COUNT 2..31 evenly spaced, FIRST < LAST, both in\n"
      "                            -90..90 (default -8:22:9)\n"
      "  --compressibility         Karman-Tsien correction (as in the program, it needs --viscous or\n"
      "                            one of the two modes below)\n"
      "  --roughness R             0..6 (default 0)\n"
      "  --lower-transition X      forced transition x/c, 0..1 (default 1 = none); --upper-transition X\n"
      "                            likewise\n"
      "  --constant-lift MIN_SPEED:MAX_SPEED\n"
      "                            constant-lift mode (viscous), speeds in ft/s, MIN 5..220, MAX\n"
      "                            50..500 and at least 10 above MIN; --chord and --altitude go into\n"
      "                            its dialog\n"
      "  --wing WEIGHT:SPAN:MAX_SPEED:ROOT_CHORD:TIP_CHORD:INCIDENCE:WASHOUT\n"
      "                            wing simulation (viscous): lb 400..4000, ft 10..50, ft/s 7..587,\n"
      "                            ft 0.167..10, ft 0.167..ROOT_CHORD, degrees -10..10, degrees\n"
      "                            -10..10; one airfoil is the root, mean chord and tip, two are root\n"
      "                            and tip, three root, mean chord and tip; --altitude goes into its\n"
      "                            dialog\n"
      "Exact flight values: the window program keeps what is typed into its Reynolds Number dialog\n"
      "to the dialog's steps (Reynolds numbers to 2000, speeds to 0.1 ft/s, chords to 0.01 ft,\n"
      "altitudes to 1 ft). corvane-cli takes --reynolds, --velocity, --chord and --altitude exactly\n"
      "as given: --reynolds 501000 is 501000, the speed follows from it without rounding, and the\n"
      "density and viscosity from the altitude. The speed that follows from a Reynolds number must\n"
      "lie in 0.1..500 ft/s, and the Reynolds number that follows from a speed in 20000..20000000.\n"
      "The constant-lift and wing dialogs keep their own steps (speeds to 0.02 ft/s, the wing's\n"
      "maximum speed to whole miles per hour, chords to 0.01 ft).\n"
      "\n"
      "Outputs (FILE or - for standard output; at most one output goes there):\n"
      "  --coefficients FILE|-     the coefficients results file (the default output)\n"
      "  --surface FILE|-          the surface-values results file\n"
      "  --polar FILE|-            a CSV polar: a header line, then one row per airfoil and angle\n"
      "                            with airfoil,alpha_deg,cl,cd,cm,reynolds,mach,xtr_upper,xtr_lower,\n"
      "                            xsep_upper,xsep_lower,status (transition and separation as x/c,\n"
      "                            1 = none); when inviscid, cd and the four positions are empty;\n"
      "                            status is ok, separated (the lift carries a separation correction:\n"
      "                            separation ahead of the trailing edge on either surface) or failed\n"
      "                            (the boundary layer could not be computed: cl, cd, cm and the\n"
      "                            positions are empty; the other angles go on; in a batch also every\n"
      "                            row of an airfoil that failed); the constant-lift and wing modes add\n"
      "                            speed_ft_s, the speed of each row; a wing's rows are those of the\n"
      "                            root, the mean aerodynamic chord and the tip\n"
      "  --coordinates FILE|-      the first airfoil as a coordinate file; --layout top, bottom\n"
      "                            (default) or two-block: File > Save > Airfoil Coordinates > \"Top\n"
      "                            Surface First\", \"Bottom Surface First\" or \"Mixed Format\"\n"
      "  --dxf FILE|-              the first airfoil as a drawing-interchange file; --dxf-form\n"
      "                            polyline (default), 2dpolyline or line; --dxf-chord C (default 1);\n"
      "                            --dxf-origin X,Y,Z of the leading edge (default 0,0,0)\n"
      "  --chart alpha|polar|velocity FILE\n"
      "                            the window's Alpha Plot, Drag Polar (viscous) or Surface Velocity\n"
      "                            vs Chord of the first run, as SVG, PNG or PDF by FILE's extension,\n"
      "                            680 x 880 pixels, text in Liberation Sans Bold (package\n"
      "                            fonts-liberation); may be given more than once\n"
      "  --info                    per airfoil, on standard output: the argument, its name, its point\n"
      "                            count and the values its generator or mean-line dialog showed\n"
      "                            (ideal lift coefficient, ideal pitching moment, angle of zero lift;\n"
      "                            or design lift coefficient and pitching moment); --json makes each\n"
      "                            line a JSON object\n"
      "  --dump-dir FOLDER         where the state dump Errors.txt goes when a calculation fails\n"
      "                            unexpectedly (default: the folder of the first output file, else\n"
      "                            the working folder); its path is told on standard error; in a run\n"
      "                            of several it is Errors-N.txt, N the number of the run\n"
      "The result files are those of File > Save > Results, lines ending in CR LF; the polar's and\n"
      "--info's lines end in LF. Several runs write their parts one after another, in the order\n"
      "given. Every output is made before any file is replaced, and the files are replaced only\n"
      "when all of them could be written. Options take their value as the next argument or after\n"
      "\"=\" (--chord=2.5); no file is named by two options.\n"
      "\n"
      "Batches:\n"
      "  --batch                   analyse any number of AIRFOILs, each on its own (its own slot and\n"
      "                            modifiers), one run per airfoil and Reynolds number or speed;\n"
      "                            the outputs come in the order given, as if run one by one\n"
      "  --jobs N                  runs at a time, 1..1024 (default: one per core)\n"
      "  --quiet                   no progress line (shown on a terminal once a run takes a second)\n"
      "\n"
      "  --help, --version\n"
      "\n"
      "Messages of the program go to standard error, a block per run in the order of the runs.\n"
      "Its questions are answered so that the work goes on:\n";
  // Each preset answer takes two lines: the question indented by two spaces, then Yes or No with
  // its effect indented by six.
  for (const auto& known : Console_Answers()) {
    text += "  " + known.asked + "\n      " + (known.answer == Answer::Yes ? "Yes" : "No") + ": " + known.effect + "\n";
  }
  // This follows the list because it describes the answers that no entry covers.
  text +=
      "  any other Yes/No question: Yes (a drawing file's \"Is this the correct airfoil?\": No until\n"
      "  the N-th); any Retry/Cancel question: Cancel.\n"
      "Nothing is shown or printed; help pages are not opened.\n"
      "\n"
      "Exit status: 0 on success; 1 when an airfoil could not be read, made, modified or analysed\n"
      "(nothing is written then) or an output could not be written; 2 on a usage error (also for\n"
      "flight values the window would not allow); 3 when some airfoils of a batch failed: their\n"
      "rows have the status failed, their reason is on standard error, and the others are written.\n"
      "\n"
      "Example: the polars of every coordinate file of a folder at two Reynolds numbers, four at a\n"
      "time:\n"
      "  corvane-cli --batch --jobs 4 --viscous --reynolds 2e5,5e5 --alpha -4:12:17 \\\n"
      "      --polar polars.csv sections/*.dat\n";
  // Returned whole; every line ends in LF.
  return text;
}

// Has no newline of its own; the caller decides how it is printed.
std::string Try_Help() { return "Try 'corvane-cli --help' for more information."; }

// The value goes through Plain_Text, and the range is echoed as passed.
std::string Outside_Range(std::string_view option, double value, std::string_view range) {
  return S(option) + " " + Plain_Text(value) + " is outside " + S(range);
}

// Needs_Number("--roughness", "0..6", "x") gives --roughness needs a number in 0..6, not "x".
std::string Needs_Number(std::string_view option, std::string_view range, std::string_view text) {
  return S(option) + " needs a number in " + S(range) + ", not " + Quoted(text);
}

// The angle range comes in as text, while the count bounds go through Count_Range, so (…, 2, 31,
// …) reads COUNT 2..31.
std::string Alpha_Form(std::string_view angles, int min_count, int max_count, std::string_view text) {
  return "--alpha needs FIRST:LAST:COUNT, FIRST < LAST in " + S(angles) + ", COUNT " +
         Count_Range(min_count, max_count) + ", not " + Quoted(text);
}

// The count arrives as a double so that a typed fraction can be echoed as read.
std::string Alpha_Count_Outside(double count, int min_count, int max_count) {
  return "--alpha COUNT " + Plain_Text(count) + " is outside " + Count_Range(min_count, max_count);
}

std::string Alpha_Order(std::string_view text) { return "--alpha needs FIRST < LAST, not " + Quoted(text); }

// Compares a count of angles against the bounds; std::to_string prints the count as a whole
// number.
std::string Angle_Count(std::string_view name, int count, int min_count, int max_count) {
  return S(name) + " must hold " + Count_Range(min_count, max_count) + " angles, not " + std::to_string(count);
}

// Carries no value and only names the list.
std::string Angles_Not_Increasing(std::string_view name) { return S(name) + " must increase from angle to angle"; }

// The NACA messages each start with the airfoil argument and name the offending digit, so the user
// can find the wrong digit.
std::string Naca_Camber(std::string_view airfoil) { return S(airfoil) + ": the camber (first digit) must be 0..8"; }
std::string Naca_Camber_Position(std::string_view airfoil) {
  return S(airfoil) + ": the camber position (second digit) must be 0..7";
}
// Covers a camber digit above 0 with a position digit of 0.
std::string Naca_Needs_Camber_Position(std::string_view airfoil) {
  return S(airfoil) + ": a cambered section needs a camber position 1..7";
}
// Covers the reverse case, a camber digit of 0 with a position digit that is not 0.
std::string Naca_Position_Without_Camber(std::string_view airfoil) {
  return S(airfoil) + ": a section without camber has 0 as second digit";
}
std::string Naca_Mean_Line(std::string_view airfoil) {
  // Lists the mean lines that the help page gives as 210..250.
  return S(airfoil) + ": the 5-digit mean line must be one of 210, 220, 230, 240, 250";
}
std::string Naca_Digits(std::string_view airfoil) { return S(airfoil) + ": a NACA section has 4 or 5 digits"; }
std::string Naca_Thickness(std::string_view airfoil) {
  return S(airfoil) + ": the thickness (last two digits) must be 06..25";
}

// The path is the font file that was tried, and the package is named so the user knows what to
// install.
std::string Font_Not_Found(std::string_view path) {
  return "the font of the charts could not be loaded (" + S(path) + ", package fonts-liberation)";
}
std::string Chart_Not_Drawn(std::string_view path) { return "the chart " + S(path) + " could not be drawn"; }
// Also covers the case where an output option is followed by nothing.
std::string Needs_File(std::string_view option) { return S(option) + " needs a file name or -"; }
std::string Needs_Form(std::string_view name, std::string_view form, std::string_view text) {
  return S(name) + " needs " + S(form) + ", not " + Quoted(text);
}
// The choices are passed in as one preformatted string, for example "top, bottom, two-block".
std::string Needs_One_Of(std::string_view name, std::string_view choices, std::string_view text) {
  return S(name) + " needs one of " + S(choices) + ", not " + Quoted(text);
}
// Count_Range supplies the bounds, as in "--jobs needs a whole number in 1..1024, not "0"".
std::string Needs_Count(std::string_view name, int low, int high, std::string_view text) {
  return S(name) + " needs a whole number in " + Count_Range(low, high) + ", not " + Quoted(text);
}
std::string Needs_Positive(std::string_view name, std::string_view text) {
  return S(name) + " needs a number above 0, not " + Quoted(text);
}
// Covers a modifier given before any AIRFOIL argument.
std::string Needs_Airfoil_Before(std::string_view option) {
  return S(option) + " changes the AIRFOIL before it, and there is none";
}
std::string Needs_Option(std::string_view option, std::string_view needed) { return S(option) + " needs " + S(needed); }
std::string Not_With(std::string_view option, std::string_view other) {
  return S(option) + " cannot be given with " + S(other);
}
// Applies when a part of an option is given for a case that does not take it, such as HINGE_Y with
// a type other than 6 or 7.
std::string Only_For(std::string_view name, std::string_view which, std::string_view text) {
  return S(name) + " is given for " + S(which) + " only, not in " + Quoted(text);
}
// The user's text is quoted back in full so the user can see where the thousands separators went.
std::string List_Not_Grouped(std::string_view option, std::string_view text) {
  return S(option) + " takes a list of numbers separated by commas: write " + Quoted(text) +
         " without separators between the thousands";
}
std::string Too_Many_Mean_Lines(std::string_view name) { return S(name) + ": at most three mean lines"; }
// The thickness goes through Plain_Text, and the section name is echoed as given.
std::string Fixed_Thickness(std::string_view airfoil, std::string_view section, double thickness) {
  return S(airfoil) + ": the " + S(section) + " section is " + Plain_Text(thickness) + " per cent thick";
}
// Covers a BREAK_X that lies aft of HINGE_X.
std::string Break_Aft_Of_Hinge(std::string_view option, std::string_view text) {
  return S(option) + " BREAK_X cannot lie aft of HINGE_X, as in " + Quoted(text);
}
// Only the required difference is computed and formatted; the user's text is quoted as typed.
std::string Speeds_Too_Close(std::string_view option, double difference, std::string_view text) {
  return S(option) + " MAX_SPEED must be at least " + Plain_Text(difference) + " ft/s above MIN_SPEED, not " +
         Quoted(text);
}
// Covers a TIP_CHORD longer than ROOT_CHORD, quoting the whole --wing value.
std::string Tip_Longer_Than_Root(std::string_view option, std::string_view text) {
  return S(option) + " TIP_CHORD cannot be longer than ROOT_CHORD, as in " + Quoted(text);
}
// The path is quoted whole so that a missing or misspelt extension shows.
std::string Chart_Extension(std::string_view path) {
  return "--chart FILE needs the extension .svg, .png or .pdf, not " + Quoted(path);
}
std::string Needs_Folder(std::string_view option) { return S(option) + " needs a folder"; }
// Names both options and the shared path, since no file may be named twice.
std::string Same_Output_File(std::string_view option, std::string_view other_option, std::string_view path) {
  return S(option) + " and " + S(other_option) + " name the same file " + Quoted(path);
}
// Marks a value the user did not give.
std::string Default_Value(double value) { return Plain_Text(value) + " (the default)"; }
// The Reynolds number and chord are echoed as typed; only the derived speed goes through Format,
// with the "0.0" pattern.
std::string Speed_Follows_Outside(std::string_view reynolds, std::string_view chord, double speed,
                                  std::string_view range) {
  return "--reynolds " + S(reynolds) + " and --chord " + S(chord) + " give a speed of " + Format(speed, "0.0") +
         " ft/s, outside " + S(range);
}
// Mirrors the previous message for a speed given with --velocity; the derived Reynolds number uses
// the "0" pattern.
std::string Reynolds_Follows_Outside(std::string_view velocity, std::string_view chord, double reynolds,
                                     std::string_view range) {
  return "--velocity " + S(velocity) + " and --chord " + S(chord) + " give a Reynolds number of " +
         Format(reynolds, "0") + ", outside " + S(range);
}
// Covers an option that takes no value but was given one after "=".
std::string Takes_No_Value(std::string_view option) { return S(option) + " takes no value"; }
std::string Needs_Value(std::string_view option) { return S(option) + " needs a value"; }
std::string Unknown_Option(std::string_view option) { return "unknown option " + S(option); }

// These failure messages lead with the airfoil argument, so the lines from a batch can be told
// apart.
std::string Not_Read(std::string_view airfoil) { return S(airfoil) + " could not be read"; }
std::string Not_Analysed(std::string_view airfoil) { return S(airfoil) + " could not be analysed"; }
std::string Not_Modified(std::string_view airfoil, std::string_view option) {
  return S(airfoil) + ": " + S(option) + " could not be applied";
}
// Explains why an output that takes the first AIRFOIL is skipped when that airfoil failed.
std::string First_Airfoil_Failed(std::string_view option) {
  return S(option) + " is not written: it takes the first AIRFOIL, which failed";
}
std::string No_Slot(std::string_view airfoil) { return S(airfoil) + ": no slot to load it into"; }
// The error number is printed with std::to_string, with no text looked up for it.
std::string Results_Not_Made(int error_number) {
  return "the results could not be written out (error " + std::to_string(error_number) + ")";
}
std::string File_Not_Written(std::string_view path) { return S(path) + " could not be written"; }
std::string Failed_With_Error(int error_number) { return "error " + std::to_string(error_number); }
// Its partner, Dump_Not_Written, reports the path that could not be written.
std::string Dump_Kept(std::string_view path) { return "the state dump is written to " + S(path); }
std::string Dump_Not_Written(std::string_view path) { return "the state dump could not be written to " + S(path); }

namespace {

// Seconds as m:ss.
std::string Minutes(double seconds) {
  // Rounds to the nearest second by adding 0.5 and truncating. For example, 125.6 s becomes 126,
  // which is 2 minutes and 6 seconds, the seconds padded by the "00" pattern.
  const auto whole = static_cast<long>(seconds + 0.5);
  return std::to_string(whole / 60) + ":" + Format(static_cast<double>(whole % 60), "00");
}

}  // namespace

// Reads like "3/10 done, 0:30 elapsed".
std::string Progress(int finished, int total, double elapsed_seconds) {
  std::string text = std::to_string(finished) + "/" + std::to_string(total) + " done, " + Minutes(elapsed_seconds) +
                     " elapsed";
  // The estimate appears only while some runs are finished and some remain, which also keeps the
  // division from hitting zero. It is the mean time per finished run times the runs left: 3 of 10
  // in 30 s gives 10 s × 7 = 70 s.
  if (finished > 0 && finished < total) {
    text += ", about " + Minutes(elapsed_seconds / finished * (total - finished)) + " left";
  }
  return text;
}

// These texts go to standard error when a dialog, prompt or question comes up with no window to
// show it.
std::string No_Value_Given(std::string_view prompt) { return "No value was given for " + Quoted(prompt) + "."; }
std::string Cannot_Show(std::string_view caption) {
  return "The dialog " + Quoted(caption) + " cannot be shown without a window.";
}
std::string Not_Opened(std::string_view path) { return "(not opened: " + S(path) + ")"; }
// Records the answer given on the user's behalf.
std::string Answered(std::string_view answer) { return "(answered " + S(answer) + ")"; }

}  // namespace corvane::cli::msg
