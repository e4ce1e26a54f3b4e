// The chart framework: the plot frame inside any surface, grid lines with their axis
// numbers, centred heading lines and the curve symbols. The same drawing goes to the chart
// picture and to the printer page; only line widths, symbol sizes and font sizes differ.
//
// The frame spans 10 % to 90 % of the surface's width and 15 % (top, v = 1) to 95 %
// (bottom, v = 0) of its height. The top 15 % holds the legend and heading lines, the
// bottom 5 % the numbers of the horizontal axis.
//
// Each operation reports its own failure with the standard error message naming it and
// returns, so that drawing goes on with the next element.
#pragma once

#include <string>

#include "core/app.h"
#include "core/output_surface.h"

namespace corvane {

// Frame position of a normalised horizontal position u (0 at the left edge of the frame,
// 1 at the right edge) and of a normalised vertical position v (0 at the bottom, 1 at the top).
double Frame_X(double u, const Output_Surface& surface);
double Frame_Y(double v, const Output_Surface& surface);

// Normalised positions of a value in the chart ranges Chart_Left .. Chart_Right and
// Chart_Lower .. Chart_Upper. A range of no width raises error 11.
double Chart_U(const Airfoil_Store& st, double x);
double Chart_V(const Airfoil_Store& st, double y);

struct Frame_Point {
  double X = 0;
  double Y = 0;
};
// Where the data pair (x, y) lands on the surface.
Frame_Point Chart_Point(const Airfoil_Store& st, double x, double y, const Output_Surface& surface);

// Whether a point of the surface lies inside the plot frame (edges included).
bool Inside_Frame(double x, double y, const Output_Surface& surface);

// The widths and the symbol size of the surface's target: the printer's on the printer,
// otherwise the screen's.
int Parameter_Width(const Airfoil_Store& st, const Output_Surface& surface);
int Zero_Line_Width(const Airfoil_Store& st, const Output_Surface& surface);
int Symbol_Size(const Airfoil_Store& st, const Output_Surface& surface);

// Prepares a surface for a chart: on the printer the printer's parameter width and font
// size; elsewhere the surface is cleared first and gets the screen's. Returns the symbol
// size of the target.
int Apply_Output_Target(const Airfoil_Store& st, Output_Surface& surface);

// A vertical grid line at u over the height of the frame, in the colour, with its number
// as plain text (4, -8, 0.004) centred under the line.
void Plot_Vertical_Grid_Line(App& app, double u, double number, RGB color, Output_Surface& surface);

// A horizontal grid line at v across the frame, without a number.
void Plot_Horizontal_Grid_Line(App& app, double v, RGB color, Output_Surface& surface);

// A horizontal grid line at v with its number ("#0.000") right of the frame, starting a
// quarter of its width after the frame and centred on the line.
void Plot_Horizontal_Grid_Line_Right(App& app, double v, double number, RGB color, Output_Surface& surface);

// A horizontal grid line at v with its number ("#0.00") left of the frame, ending half its
// width before the frame and centred on the line. A number below 0.001 in size marks the
// zero line, drawn with the zero-line width of the target; the draw width is the target's
// parameter width afterwards.
void Plot_Horizontal_Grid_Line_Left(App& app, double v, double number, RGB color, Output_Surface& surface);

// Writes a text in black, moved from the current position by -fx times its width and -fy
// times its height.
void Axis_Number(App& app, const std::string& text, double fx, double fy, Output_Surface& surface);

// Writes a text centred across the surface on the current line, in the colour; consecutive
// calls give consecutive lines.
void Print_Heading_Label(App& app, const std::string& text, RGB color, Output_Surface& surface);

// The curve symbol of an airfoil slot centred on (x, y) with half-size s: a circle for the
// first slot, a triangle with its apex up for the second, a square for the third.
void Draw_Symbol(Output_Surface& surface, int slot, double x, double y, double s, RGB color);

// A value as the chart's ranges and numbers take it: rounded to nine decimals, so that sums
// of steps and angles converted from radians land on their decimal values, and never -0.
double Chart_Value(double value);

// The largest integer not greater than x, taken on Chart_Value(x).
double Chart_Int(double x);

}  // namespace corvane
