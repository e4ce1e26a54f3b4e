#include "core/messages.h"

#include "core/format.h"

#ifndef CORVANE_REPORT_REQUEST
#define CORVANE_REPORT_REQUEST "Please report this error to the Corvane developers."
#endif

namespace corvane {

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string out;
  bool first = true;
  for (auto line : lines) {
    if (!first) out += CRLF;
    out += line;
    first = false;
  }
  return out;
}

namespace msg {

std::string Report_Request() { return CORVANE_REPORT_REQUEST; }

std::string Standard_Error(int number, std::string_view routine) {
  return "Error number " + Plain_Text(number) + " has occured in the " + std::string(routine) +
         " subroutine." + std::string(CRLF) + Report_Request();
}

std::string Dump_Written(std::string_view location, std::string_view file, bool complete) {
  const std::string first = "An unexpected error occured in the " + std::string(location) + " subroutine.";
  const std::string request =
      "Please send this file by e-mail to the Corvane developers, together with a description "
      "of the calculations that were in progress.";
  if (complete) {
    return Lines({first, "A file containing all of the applicable data and setting", "has been create.  It is:",
                  file, "", request});
  }
  return Lines({first, "but an additional error occured while attempting to save data",
                "for error evaluation.  It was not possible to save all data.",
                "A file containing all of the saved data and settings", "has been create.  It is:", file, "",
                request});
}

bool Is_Dump_Report(std::string_view text) { return text.starts_with("An unexpected error occured in the "); }

bool Is_Failure_Report(std::string_view text) {
  return text.starts_with("Error number ") || Is_Dump_Report(text) || text == No_Solution();
}

std::string Too_Many_Points_For_Control_Surface() {
  return Lines({"It will not be possible to create a control surface.",
                "There are too many data points to allow the operation.",
                "The maximum number of coordinate points allowed is 150."});
}

std::string Folder_File_Not_Written(std::string_view path) {
  return Lines({"The folders you chose could not be saved in the file:", path,
                "They are remembered only until the program ends."});
}

std::string Delete_Airfoil(std::string_view name) { return "Do you want delete " + std::string(name) + "?"; }

std::string Empty_Airfoil_Name() {
  return Lines({"An airfoil needs a name: the new name is empty.", "The airfoil keeps its name."});
}

std::string Allowable_Range(std::string_view range) {
  return Lines({"The allowable range is between", range});
}

std::string Invalid_File_Name() {
  return Lines({"The preliminary file name is created using the Airfoil title lines.",
                "One or more may contain characters which are invalid in a file name."});
}

std::string No_Solution() {
  return Lines({"There is an error in the LUDecomposition routine.", "  No solution is possible."});
}

std::string Zero_Lift_Not_Possible() {
  return Lines({"There is a error in the calculations.", "The calculation of angle of zero lift is not possible."});
}

std::string Aerodynamic_Center_Suspect() {
  return Lines({"The calculated location of the Aerodynamic Center is suspect",
                "because it is outside of its expected range.  The location",
                "displayed on the header line is not the true Aerodynamic Center."});
}

std::string Aerodynamic_Center_Bypassed() {
  return Lines({"Calculation of the Aerodynamic Center has been bypassed.",
                "There has to be data both above and below the Angle of",
                "Zero Lift.  The location displayed on the header line is", "not the true Aerodynamic Center."});
}

std::string Critical_Mach(double angle, double previous_angle, int index, std::string_view airfoil_name) {
  const std::string at = Format(angle, "0.00");
  std::string text = Lines({"Critical Mach exceeded at " + at + " degree Angle of Attack",
                            "for Airfoil " + std::string(airfoil_name)});
  if (index > 0) {
    text += std::string(CRLF) +
            Lines({"Compressibility effects are included for Angles of Attack",
                   "of " + Format(previous_angle, "0.00") + " degrees and less.  Compressibility calculations are",
                   "terminating and are not included for any Angle of Attack", "of " + at + " and above."});
  } else {
    text += std::string(CRLF) + "Compressiblity effects are not included at any Angle of Attack.";
  }
  return text;
}

std::string Mach_Capped() {
  return Lines({"The free stream velocity is greater than 0.90 Mach.",
                "Calculations are being performed at an assumed value of 0.90 Mach."});
}

std::string Critical_Mach_Not_Calculated(std::string_view where, std::string_view airfoil_name, double angle) {
  return Lines({where, "Compressibility effects are not calculated for", "Airfoil " + std::string(airfoil_name),
                "at " + Format(angle, "0.00") + " degree Angle of Attack."});
}

std::string Constant_Lift_Failed(int airfoil_number) {
  return Lines({"It is not possible to complete the calculation for Airfoil " + Plain_Text(airfoil_number),
                "Calculations will restart using a constant Reynolds number."});
}

std::string Wing_Simulation_Failed() {
  return Lines({"It is not possible to complete the wing simulation with",
                "this configuration. Calculations will continue using the",
                "Reynolds Number of the Root airfoil at the maximum", "airspeed and no washout."});
}

std::string Boundary_Layer_Failed(std::string_view airfoil_name, double angle) {
  return Lines({"There is an error in the boundary layer calculations for", "airfoil " + std::string(airfoil_name),
                " at " + Format(angle, "0.00") + " degrees angle of attack"});
}

std::string Low_Reynolds_Number() {
  return Lines({"Corvane is based on calculations developed by Varnholt",
                "in NASA Technical Report NASA-TM-80210 which states that the",
                "results should be valid with a Reynolds Number as low as 20,000.",
                "You have a Reynolds Number sufficiently low that is should be ",
                "considered suspect until verified by some alternate means.", "",
                "Do you really want to continue?"});
}

std::string Wing_One_Airfoil(std::string_view name) {
  return Lines({"Data is available for only one airfoil", std::string(name) + " is being used for all."});
}

std::string Wing_Two_Airfoils(std::string_view root, std::string_view tip, bool spline) {
  const std::string root_line = std::string(root) + "  is being used for the root and";
  const std::string tip_line = std::string(tip) + "  is being used for the tip.";
  if (spline) {
    return Lines({"Data is available for two airfoils", root_line, tip_line, "",
                  "The MAC airfoil is a linear interpolation of the root and tip",
                  "using a spline fit due to differences in the coordinate spacing."});
  }
  return Lines({"Data is available for two airfoils", root_line, tip_line, "",
                "The MAC airfoil is a linear interpolation of the root and tip."});
}

std::string Wing_Three_Airfoils(std::string_view root, std::string_view mac, std::string_view tip) {
  return Lines({"Data is available for three airfoils", std::string(root) + "  is being used for the root,",
                std::string(mac) + "  is being used for the MAC, and", std::string(tip) + "  is being used for the tip."});
}

std::string Wing_Spline_Failed() { return Spline_Coefficients_Failed(); }

std::string Spline_Coefficients_Failed() {
  return Lines({"There is an error in the calculation of spline coefficients.", "Execution terminating."});
}

std::string Line_2_Not_Numeric() {
  return Lines({"There is non-numeric data in line 2 of the data file",
                "and it is not possible to determine the format type.",
                "Please refer to the help file for format information."});
}

std::string Line_Ignored(int line) {
  return Lines({"There is non-numeric data in line " + Format(line, "#0") + " of the data file.",
                "It has been ignored but the original data file should be", "checked for errors."});
}

std::string More_Lines_Ignored(int count) {
  return Lines({"There is non-numeric data in " + Format(count, "#0") + " more lines of the data file.",
                "They have been ignored but the original data file should be", "checked for errors."});
}

std::string Mixed_Format_Problem() {
  return Lines({"There is non-numeric data in the file.  The file appears to",
                "be formated as a mixed upper and lower surface but there is",
                "a problem.  This format is very specific in its construction.",
                "Please refer to the help file for format information."});
}

std::string Mixed_File_Too_Short() {
  return Lines({"The data file ends before all of the points counted in line 2",
                "have been read.  The file appears to be formated as a mixed",
                "upper and lower surface.", "Please refer to the help file for format information."});
}

std::string No_Coordinates() {
  return Lines({"There are no coordinates in the data file.",
                "Please refer to the help file for format information."});
}

std::string Too_Many_File_Points() {
  return Lines({"The data file holds more than 250 coordinate points.",
                "An airfoil can have at most 250 points, so the file has not been read."});
}

std::string Respace_Question(int points) {
  return "The file holds " + Format(points, "#0") + " points; an airfoil can have at most 250. Re-space it to 241 points?";
}

std::string Repeated_Points_Dropped(int first_line, int count) {
  return Lines({"The coordinate pair in line " + Format(first_line, "#0") + " of the data file repeats the one before it.",
                "Every pair that repeats the one before it (" + Format(count, "#0") + " in all) has been dropped,",
                "but the original data file should be checked for errors."});
}

std::string Too_Few_File_Points(int points) {
  return Lines({"The data file holds only " + Format(points, "#0") + " coordinate points.",
                "An airfoil needs at least 10 points, so the file has not been read."});
}

std::string Coordinates_Too_Large(int line) {
  return Lines({"The coordinates in line " + Format(line, "#0") + " of the data file are too large to compute with,",
                "so the file has not been read."});
}

std::string Points_Out_Of_Order(int line) {
  return Lines({"The coordinate pair in line " + Format(line, "#0") + " of the data file is out of order.",
                "The points must run from one trailing edge round the leading edge",
                "to the other, so the file has not been read."});
}

std::string Outline_Crosses_Itself(int line) {
  return Lines({"The outline crosses itself at the coordinate pair in line " + Format(line, "#0") + " of the data file,",
                "so the file has not been read."});
}

std::string Data_File_Unreadable(std::string_view path) {
  return Lines({"The data file could not be read:", path});
}

std::string Not_Normalized() {
  return Lines({"The data is not normalized with the trailing edge at x = 1.0 and",
                "the leading edge at x = 0.0.  It will be normalized but the",
                "data file should be checked for errors."});
}

std::string Cannot_Normalize() {
  return Lines({"The data cannot be normalized because its x coordinates",
                "do not span a usable chord length.",
                "Please refer to the help file for format information."});
}

std::string X_Not_Increasing(int point) {
  return Lines({"There is an error in the data at coordinate pair " + Format(point, "#0"),
                "The x coordinate is less than or equal to the coordinates at " + Format(point - 1, "#0")});
}

std::string Zero_Length_Panel(int point) {
  return Lines({"There is an error in the data at coordinate pairs " + Format(point, "#0") + " and " +
                    Format(point + 1, "#0"),
                "which resulted in a zero length panel"});
}

std::string No_Airfoil_Name() {
  return Lines({"There is no airfoil name.  Do you", "want to name it before continuing?"});
}

std::string Blank_Data(int line) { return "There is blank data in the file at line " + Format(line, "0"); }

std::string Coordinate_List_Full() {
  return Lines({"No coordinates can be added.", "An airfoil can have at most 250 points."});
}

std::string File_Not_Written(std::string_view path) { return Lines({"The file could not be written:", path}); }

std::string Recent_File_Missing(std::string_view path) {
  return Lines({"The file could not be found:", path, "It has been taken off the list of recent airfoils."});
}

std::string Profile_File_Missing() {
  return Lines({"The requested file is missing.", "The following files are required:", "NACAProfiles/NACA63.npt",
                "NACAProfiles/NACA63A.npt", "NACAProfiles/NACA64.npt", "NACAProfiles/NACA64A.npt",
                "NACAProfiles/NACA65.npt", "NACAProfiles/NACA65A.npt", "NACAProfiles/NACA66.npt",
                "NACAProfiles/NACA67015.npt", "NACAProfiles/NACA747.npt"});
}

std::string Segment_Too_Short() {
  return Lines({"The selected segment is too short.", "It must contain at least three sets of coordinates."});
}

// ---- Drawing-interchange files -----------------------------------------------------------

std::string Dxf_Report_Paragraph() {
  return Lines({"If the file is a properly formatted drawing file, please send it",
                "to the Corvane developers so that its form can be supported."});
}

namespace {

// The text, an empty line and the report paragraph.
std::string With_Report_Paragraph(std::initializer_list<std::string_view> lines) {
  return Lines(lines) + std::string(CRLF) + std::string(CRLF) + Dxf_Report_Paragraph();
}

}  // namespace

std::string Dxf_No_Entity_No_End() {
  return With_Report_Paragraph({"It is not possible to process the file.", "There was no supported drawing entity AND",
                                "there was no valid End-Of-File marker."});
}

std::string Dxf_No_Entity() {
  return With_Report_Paragraph({"All available data has been sampled", "and no supported drawing entity was found."});
}

std::string Dxf_Not_Compatible() {
  return With_Report_Paragraph({"It is not possible to process the file.", "It is in a format that is not compatible",
                                "with Corvane supported drawing entities."});
}

std::string Dxf_Sampling(int vertices, int step) {
  return Lines({"The Polyline entity contains approximately", Format(vertices, "0") + " coordinate pairs.",
                "Corvane is limited to a maximum of 250.", "",
                "Only 1 pair out of " + Format(step, "0") + " will be sampled."});
}

std::string Dxf_Polyline_Error() {
  return With_Report_Paragraph({"There was an unexpected error while reading the Polyline entity."});
}

std::string Dxf_Line_Error() {
  return With_Report_Paragraph({"There was an unexpected error while reading the Line entity."});
}

std::string Dxf_From_To_Error() {
  return With_Report_Paragraph({"There was an unexpected error while reading the Line entity.", "",
                                "The From-To relationship that is required is incorrect."});
}

std::string Dxf_Too_Few_Points() {
  return Lines({"A drawing entity is in a supported form; however, there",
                "are not enough points to define a valid airfoil.  Use your",
                "drawing program, remove everthing that is not part of", "the airfoil and try again."});
}

std::string Dxf_Problem_With_Data(std::string_view entity, int line) {
  return Lines({"A drawing entity is in a supported form; however, there",
                "is a significant problem with the data.  It may not",
                "form a closed polygon, there may be extraneous data,",
                "or it may have a apparent zero-length chord.  Use your",
                "drawing program, remove everthing that is not part of", "the airfoil and try again.", "",
                "The " + std::string(entity) + " entity starting at line " + Format(line, "0") +
                    " has been passed over."});
}

std::string Dxf_More_Too_Few_Points(int count) {
  return Lines({Format(count, "0") + " more drawing entities in a supported form have too few",
                "points to define a valid airfoil.  They have been passed over."});
}

std::string Dxf_Unexpected_End() { return Lines({"There was an unexpected End-Of-File.", "", "Terminating."}); }

std::string Dxf_Point_Limit() { return Lines({"Corvane is limited to 250 coordinate points.", "Terminating."}); }

std::string Dxf_No_Valid_Airfoil() {
  return Lines({"There is no valid airfoil data in the file.", "", "Terminating."});
}

std::string Dxf_Valid_Airfoils(int count) {
  if (count == 1) return "There is only 1 valid airfoil in the file.";
  return "There are " + Format(count, "0") + " valid airfoils in the file.";
}

std::string Dxf_None_Imported() {
  return Lines({"All available data has been sampled", "and no airfoil has been imported.", "", "Terminating."});
}

std::string Dxf_Unexpected_Error() { return With_Report_Paragraph({"There was an unexpected error."}); }

std::string Dxf_Not_A_Number(std::string_view caption) {
  return Lines({"The " + std::string(Trim(caption)) + " is not a number.", "No file has been written."});
}

// ---- x, y, z point files -----------------------------------------------------------------

namespace {

std::string Import_Note() {
  return Lines({"This option that you have selected is intended to be used ",
                "to import data in an x, y, z coordinate system.  Please ",
                "refer to the Help files for additional information on the ", "file data types."});
}

}  // namespace

std::string Xyz_Line_1_Not_Numeric() {
  return Lines({"There is non-numeric data in line 1 of the data file.",
                "If is the airfoil name, it must be entered manually.", "", Import_Note()});
}

std::string Xyz_Counts_Line() {
  return Lines({"The data may not be in x, y, z coordinate", "form.  Do you want to continue?", "", Import_Note()});
}

std::string Xyz_Line_2_Not_Numeric() {
  return Lines({"There is non-numeric data in line 2 of the data file.",
                "It has been ignored but the original data file should be",
                "checked for errors.  Do you want to continue?", "", Import_Note()});
}

std::string Xyz_Line_Not_Numeric(int line) {
  return Lines({"There is non-numeric data in line " + Format(line, "#0") + " of the data file.", "",
                "It has been ignored but the original data file should be",
                "checked for errors.  Do you want to continue?", "", Import_Note()});
}

std::string Xyz_Not_An_Airfoil() {
  return Lines({"The data does not form a valid airfoil", "in the expected x, y, z form."});
}

std::string Xyz_Doubtful_Data() {
  return Lines({"Based on data checks, the data may not be in x, y, z coordinate",
                "form and has not been revised.  If the result does not look like",
                "an airfoil and you exit now, numerous errors may occur.",
                "These errors will not occur if you delete all data.", "Do you want to continue?"});
}

std::string Control_Surface_Spline_Failed() {
  return Lines({"There is an error in the calculation of spline coefficients.", "Execution terminating."});
}

std::string Design_Not_Named() { return Lines({"The airfoil has not been named.", "Please name it."}); }

std::string Design_Not_Saved() { return Lines({"The airfoil has not been saved.", "Do you really want to end?"}); }

std::string Design_Results_Invalid() {
  return Lines({"The results are invalid.", "Attempt to restore to parameters to the last good airfoil?"});
}

std::string Design_Trailing_Edge_Loop() {
  return Lines({"The results are invalid.", "A loop was created inside the trailing edge.",
                "Attempt to restore to parameters to the last good airfoil?"});
}

std::string Design_Velocity_Profile_Failed() {
  return Lines({"An error occurred in the generation of a velocity profile.",
                "Attempt to restore to parameters to the last good airfoil?"});
}

// ---- Mean-line modification --------------------------------------------------------------

std::string Mean_Line_Spline_Failed() { return Wing_Spline_Failed(); }  // the same words

std::string Mean_Line_Points_Too_Close() {
  return Lines({"This error is generally received when there are too many",
                "coordinate points or they are too closely spaced."});
}

std::string Camber_Point_Ahead_Of_Leading_Edge() {
  return Lines({"A calculated point on the camber line was", "in front of the leading edge of the airfoil.",
                "That point is being set to zero.", "A small error will occur."});
}

}  // namespace msg
}  // namespace corvane
