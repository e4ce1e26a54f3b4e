// The result charts: the alpha plot (lift, pitching moment and, viscous, drag against the
// angle of attack), the drag polar (lift against drag) and the surface velocity of the
// selected airfoil against chord. Each draws through the chart framework on the chart
// picture or on the printer page, for the airfoils of the loaded slots, and leaves the
// chart ranges as the pointer read-out needs them: the alpha plot its degree and lift
// ranges, the polar its drag and lift ranges, the velocity chart -0.5 .. 0.5 and -3 .. 3.
//
// Each routine reports its own failure with the standard error message naming it.
#pragma once

#include <string>
#include <vector>

#include "core/app.h"
#include "core/output_surface.h"

namespace corvane {

enum class Chart_Kind { Alpha_Plot, Drag_Polar, Velocity };

// The alpha plot.
void GraphAlpha(App& app, Output_Surface& surface);

// One coefficient against the angle of attack for every loaded airfoil: slot i draws in the
// colour with each non-zero component reduced by i x step, with its symbol at the data
// points when Display_Symbols is on. A segment is drawn when its first value is not below
// Chart_Lower, its second not above Chart_Upper, and both angles lie in the degree range.
void Plot_VS_Alpha(App& app, const Per_Slot<Per_Angle<double>>& values, RGB color, int step,
                   Output_Surface& surface, int symbol_size);

// The small chart of the "Angle Of Attack" dialog: the alpha plot's curves of the loaded
// airfoils without legend and headings, the pitch and drag lines unnumbered, and the proposed
// angles `angles` (degrees, first to last) as grey vertical lines from the lift's zero line up
// to 8/5 of the size of its lower bound. The degree range follows the proposed first and last
// angle; the chart ranges are left at the degree and lift ranges. On screen the numbers take
// a smaller font when the chart font does not fit the margins of a small surface.
void GraphAlphaRange(App& app, const std::vector<double>& angles, Output_Surface& surface);

// The drag polar; it ends at each airfoil's maximum lift.
void GraphPolar(App& app, Output_Surface& surface, int symbol_size);

// The surface velocity ratio of the selected airfoil against chord for every second angle
// of the sweep: the upper surface in the upper half of the frame, the lower in the lower.
void GraphVelocity(App& app, Output_Surface& surface);

// One angle's curve of the velocity chart, from the ratios r(1 .. 2N-1) of the selected
// airfoil's stations, in the colour (255 - blue, 0, blue). Points inside the heading area
// are not joined.
void Plot_VS_Airfoil(App& app, const std::vector<double>& ratios, int blue, Output_Surface& surface);

// The angle indices the velocity chart plots: 0, 2, 4, ... up to Num_Alpha.
std::vector<int> Velocity_Chart_Angles(const Airfoil_Store& st);

// Draws the chart of that kind.
void Draw_Chart(App& app, Chart_Kind kind, Output_Surface& surface);

// The image file name a shown chart proposes: the loaded airfoils' names joined with " & "
// and " vs Alpha.bmp" or " Drag Polar.bmp"; the selected airfoil's name and
// " Velocity vs Airfoil.bmp".
std::string Chart_Image_Name(const Airfoil_Store& st, Chart_Kind kind);

// The Mach heading line of the charts, from the selected airfoil's speeds: "Mach Number: "
// and its first speed's Mach number with Reynolds Number on, otherwise "Mach Number Range: "
// from the first to the last.
std::string Mach_Heading(const Airfoil_Store& st);

// The degree sign of the chart texts.
inline constexpr const char* Degree_Sign = "\xC2\xB0";

}  // namespace corvane
