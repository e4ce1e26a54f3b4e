// The texts of corvane-cli: help, version, usage errors and the reasons a run stops. Lines
// end in LF (these go to a terminal, not into the program's files or message boxes).
#pragma once

#include <string>
#include <string_view>

namespace corvane::cli::msg {

std::string Help_Text();
std::string Version_Text();
std::string Try_Help();

// Usage errors.
std::string Outside_Range(std::string_view option, double value, std::string_view range);
// Callers pass the option name, or the option and field, the range text such as "0.1..500 ft/s",
// and the text as typed. Check_Angles passes "nan", "inf" or "-inf" for values that are not
// finite.
std::string Needs_Number(std::string_view option, std::string_view range, std::string_view text);
// Used when --alpha is not three numbers split by ":". It gets the angle range text and the count
// limits 2 and 31 so the message can state the whole form.
std::string Alpha_Form(std::string_view angles, int min_count, int max_count, std::string_view text);
// The count arrives as a double, so a count that is not whole (5.5) or is out of range can be
// shown as it was given.
std::string Alpha_Count_Outside(double count, int min_count, int max_count);
std::string Alpha_Order(std::string_view text);
// Check_Angles passes the least count its caller asks for, and 31 as the most.
std::string Angle_Count(std::string_view name, int count, int min_count, int max_count);
std::string Angles_Not_Increasing(std::string_view name);
std::string Naca_Camber(std::string_view airfoil);
std::string Naca_Camber_Position(std::string_view airfoil);
std::string Naca_Needs_Camber_Position(std::string_view airfoil);
std::string Naca_Position_Without_Camber(std::string_view airfoil);
std::string Naca_Mean_Line(std::string_view airfoil);
std::string Naca_Digits(std::string_view airfoil);
std::string Naca_Thickness(std::string_view airfoil);
std::string Needs_File(std::string_view option);
std::string Needs_Form(std::string_view name, std::string_view form, std::string_view text);
std::string Needs_One_Of(std::string_view name, std::string_view choices, std::string_view text);
// Used for values that must be whole numbers in low..high: --jobs, the flap TYPE and the outline
// number after "#" in a drawing path.
std::string Needs_Count(std::string_view name, int low, int high, std::string_view text);
std::string Needs_Positive(std::string_view name, std::string_view text);
std::string Needs_Airfoil_Before(std::string_view option);
std::string Needs_Option(std::string_view option, std::string_view needed);
std::string Not_With(std::string_view option, std::string_view other);
std::string Only_For(std::string_view name, std::string_view which, std::string_view text);
std::string List_Not_Grouped(std::string_view option, std::string_view text);
std::string Too_Many_Mean_Lines(std::string_view name);
// Gets the family caption and 15, the one thickness a single-thickness 6- or 7-series family
// accepts.
std::string Fixed_Thickness(std::string_view airfoil, std::string_view section, double thickness);
std::string Break_Aft_Of_Hinge(std::string_view option, std::string_view text);
std::string Speeds_Too_Close(std::string_view option, double difference, std::string_view text);
std::string Tip_Longer_Than_Root(std::string_view option, std::string_view text);
std::string Chart_Extension(std::string_view path);
std::string Font_Not_Found(std::string_view path);
// Returned when --dxf-form, --dxf-chord or --dxf-origin was read but no --dxf file was given.
inline constexpr std::string_view Dxf_Settings_Need_Dxf = "--dxf-form, --dxf-chord and --dxf-origin need --dxf";
// Returned for a polar chart when neither --viscous nor either of the two modes was given.
inline constexpr std::string_view Polar_Chart_Needs_Viscous = "--chart polar needs --viscous, --constant-lift or --wing";
std::string Needs_Folder(std::string_view option);
// Gets both option names and the second option's path, once the two paths resolve to the same
// file.
std::string Same_Output_File(std::string_view option, std::string_view other_option, std::string_view path);
// Stands in for a value the user did not give, such as the chord of 4 or the Reynolds number of
// 3000000, inside the two "follows outside" messages.
std::string Default_Value(double value);
// The Reynolds and chord arguments are the texts as typed, or Default_Value texts when those
// options were not given.
std::string Speed_Follows_Outside(std::string_view reynolds, std::string_view chord, double speed,
                                  std::string_view range);
std::string Reynolds_Follows_Outside(std::string_view velocity, std::string_view chord, double reynolds,
                                     std::string_view range);
std::string Takes_No_Value(std::string_view option);
std::string Needs_Value(std::string_view option);
std::string Unknown_Option(std::string_view option);
inline constexpr std::string_view Reynolds_And_Velocity = "--reynolds and --velocity cannot be given together";
inline constexpr std::string_view Compressibility_Needs_Viscous = "--compressibility needs --viscous";
// --info counts as one output to standard output, alongside every output path given as "-".
inline constexpr std::string_view One_Standard_Output = "only one output can go to standard output (-)";
inline constexpr std::string_view No_Airfoil = "no AIRFOIL given";
// Not checked when --batch is given.
inline constexpr std::string_view Too_Many_Airfoils =
    "at most three AIRFOILs can be analysed together (--batch analyses any number, each on its own)";

// Why a run stopped.
std::string Not_Read(std::string_view airfoil);
std::string Not_Analysed(std::string_view airfoil);
std::string Not_Modified(std::string_view airfoil, std::string_view option);
inline constexpr std::string_view Wing_Not_Analysed = "the wing could not be analysed";
std::string First_Airfoil_Failed(std::string_view option);
std::string Chart_Not_Drawn(std::string_view path);
std::string No_Slot(std::string_view airfoil);
inline constexpr std::string_view Surface_Conditions_Not_Set = "the surface conditions could not be set";
inline constexpr std::string_view Flight_Condition_Not_Set = "the flight condition could not be set";
std::string Results_Not_Made(int error_number);
inline constexpr std::string_view Standard_Output_Not_Written = "standard output could not be written";
std::string File_Not_Written(std::string_view path);
std::string Failed_With_Error(int error_number);
inline constexpr std::string_view No_Temporary_Folder = "no temporary folder could be made";
std::string Dump_Kept(std::string_view path);
std::string Dump_Not_Written(std::string_view path);

// The progress line of a long run: "12/40 done, 0:34 elapsed, about 1:20 left".
std::string Progress(int finished, int total, double elapsed_seconds);

// What the console says in place of a window.
std::string No_Value_Given(std::string_view prompt);
std::string Cannot_Show(std::string_view caption);
std::string Not_Opened(std::string_view path);
std::string Answered(std::string_view answer);

}  // namespace corvane::cli::msg
