// The program's own message texts. Lines are joined with CRLF, as the message box shows them.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view CRLF = "\r\n";

// Joins lines with CRLF.
std::string Lines(std::initializer_list<std::string_view> lines);

namespace msg {

// The request to report an error, a setting of the build.
std::string Report_Request();

// "Error number 11 has occured in the Reset subroutine." + CRLF + the report request.
std::string Standard_Error(int number, std::string_view routine);

// After the state dump was written (or, when `complete` is false, written only in part).
std::string Dump_Written(std::string_view location, std::string_view file, bool complete);

// Whether a message tells that a command or a calculation failed: the standard error
// message, the state dump's message, or the singular system of the analysis.
bool Is_Failure_Report(std::string_view text);
// Whether a message is the state dump's.
bool Is_Dump_Report(std::string_view text);

// Application lifecycle.
inline constexpr std::string_view Reset_Everything = "Do you really want to reset everything?";
inline constexpr std::string_view Close_Form = "Do you really want to close the form?";
inline constexpr std::string_view Exit_Application = "Do you really want to exit the application?";
inline constexpr std::string_view No_Airfoil_To_Modify = "No airfoil data is available to modify.";
std::string Too_Many_Points_For_Control_Surface();
// FileNames.txt could not be written (told once per run).
std::string Folder_File_Not_Written(std::string_view path);

// Airfoil slots.
std::string Delete_Airfoil(std::string_view name);
std::string Empty_Airfoil_Name();

// Typed entries.
std::string Allowable_Range(std::string_view range);

// File names proposed from an airfoil's name.
std::string Invalid_File_Name();

// Analysis.
std::string No_Solution();
std::string Zero_Lift_Not_Possible();
std::string Aerodynamic_Center_Suspect();
std::string Aerodynamic_Center_Bypassed();
// Critical Mach number exceeded at angle index `index` (angles in degrees).
std::string Critical_Mach(double angle, double previous_angle, int index, std::string_view airfoil_name);
std::string Mach_Capped();
// The constant-lift and wing calculations: the critical Mach number passed at one angle.
std::string Critical_Mach_Not_Calculated(std::string_view where, std::string_view airfoil_name, double angle);
std::string Constant_Lift_Failed(int airfoil_number);
std::string Wing_Simulation_Failed();
// The boundary layer could not be marched (angle in degrees).
std::string Boundary_Layer_Failed(std::string_view airfoil_name, double angle);
// In place of the angle of zero lift and the moment at zero lift when the sweep gave none.
inline constexpr std::string_view Not_Found = "not found";

// Flight condition.
std::string Low_Reynolds_Number();

// The wing dialog's sections, by the number of airfoils loaded.
std::string Wing_One_Airfoil(std::string_view name);
std::string Wing_Two_Airfoils(std::string_view root, std::string_view tip, bool spline);
std::string Wing_Three_Airfoils(std::string_view root, std::string_view mac, std::string_view tip);
std::string Wing_Spline_Failed();

// Coordinate files and the coordinate table.
std::string Line_2_Not_Numeric();
std::string Line_Ignored(int line);
std::string More_Lines_Ignored(int count);
std::string Mixed_Format_Problem();
std::string Mixed_File_Too_Short();
std::string No_Coordinates();
std::string Too_Many_File_Points();
// The reader found more points than an airfoil can hold (Yes/No).
std::string Respace_Question(int points);
std::string Repeated_Points_Dropped(int first_line, int count);
std::string Too_Few_File_Points(int points);
std::string Coordinates_Too_Large(int line);
std::string Points_Out_Of_Order(int line);
std::string Outline_Crosses_Itself(int line);
std::string Data_File_Unreadable(std::string_view path);
std::string Not_Normalized();
std::string Cannot_Normalize();
std::string X_Not_Increasing(int point);
std::string Zero_Length_Panel(int point);
std::string No_Airfoil_Name();
std::string Blank_Data(int line);
inline constexpr std::string_view Only_Numeric = "Only numeric data is allowed.";
// The coordinate table's hint after a key its cells do not take.
inline constexpr const char* Cell_Keys = "Cells take only digits, \"-\" and \".\".";
inline constexpr std::string_view Delete_All_Coordinates = "Are you sure you want to delete all?";
std::string Coordinate_List_Full();
std::string File_Not_Written(std::string_view path);
// The "Results" window's key to its shaded rows.
inline constexpr std::string_view Marked_Rows_Key =
    "Shaded rows: red, boundary layer not computed; yellow, flow separated ahead of the trailing edge.";
// File > "Recent Airfoils": the file chosen is no longer there.
std::string Recent_File_Missing(std::string_view path);

// NACA 6- and 7-series profile tables.
std::string Profile_File_Missing();
// The contour spline of the coordinate spacing (the wing dialog's spline says the same).
std::string Spline_Coefficients_Failed();
// Segment picking on the main picture.
std::string Segment_Too_Short();

// Drawing-interchange files.
// The closing paragraph asking the user to send in a well-formed file the reader refused.
std::string Dxf_Report_Paragraph();
std::string Dxf_No_Entity_No_End();          // no supported entity and no end-of-file marker
std::string Dxf_No_Entity();                 // sampled to the end without a supported entity
std::string Dxf_Not_Compatible();            // a supported entity in a form that cannot be read
std::string Dxf_Sampling(int vertices, int step);
std::string Dxf_Polyline_Error();
std::string Dxf_Line_Error();
std::string Dxf_From_To_Error();
std::string Dxf_Too_Few_Points();
// An entity whose points form no airfoil, passed over; `entity` is "Polyline" or "Line".
std::string Dxf_Problem_With_Data(std::string_view entity, int line);
std::string Dxf_More_Too_Few_Points(int count);
std::string Dxf_Unexpected_End();
std::string Dxf_Point_Limit();
std::string Dxf_No_Valid_Airfoil();
std::string Dxf_Valid_Airfoils(int count);
inline constexpr std::string_view Dxf_Correct_Airfoil = "Is this the correct airfoil?";
std::string Dxf_None_Imported();
std::string Dxf_Unexpected_Error();
// A box of the drawing-interchange writer whose text is not a number.
std::string Dxf_Not_A_Number(std::string_view caption);

// x, y, z point files.
std::string Xyz_Line_1_Not_Numeric();
std::string Xyz_Counts_Line();
std::string Xyz_Line_2_Not_Numeric();
std::string Xyz_Line_Not_Numeric(int line);
std::string Xyz_Not_An_Airfoil();
std::string Xyz_Doubtful_Data();

// Control surfaces: the rear part of the airfoil could not be splined.
std::string Control_Surface_Spline_Failed();

// Inverse design.
std::string Design_Not_Named();
std::string Design_Not_Saved();
// A velocity distribution that cannot belong to an airfoil, or a contour without chord.
std::string Design_Results_Invalid();
std::string Design_Trailing_Edge_Loop();
std::string Design_Velocity_Profile_Failed();

// Mean-line modification: the airfoil could not be split into camber line and thickness.
std::string Mean_Line_Spline_Failed();    // the lower surface could not be fitted
std::string Mean_Line_Points_Too_Close();  // the lower surface could not be evaluated
std::string Camber_Point_Ahead_Of_Leading_Edge();

}  // namespace msg
}  // namespace corvane
