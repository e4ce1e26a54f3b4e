// The main view: the single redraw entry point, the scale and angle bars, the view table,
// and the marks of the segment tools.
#pragma once

#include "core/app.h"

namespace corvane {

class Output_Surface;

// Redraws the header, the ticked view and the airfoil of the current slot at Display_AoA,
// and moves the scale bar to the view's scale. Callers call it only when the current slot
// holds points.
void Display(App& app);

// Redraws when the current slot holds points, otherwise clears the picture.
void Redraw_Or_Clear(App& app);

// Clears the main picture.
void Clear_Main_View(App& app);

// After a calculation: the extremes of the pressure coefficient and the vortex strength of
// the current slot over every angle, and the default scale of every view.
void Max_Display(App& app);

// Fits the angle bar to the angles of the loaded slots and shows the lowest of them, without
// redrawing.
void Rescale_Alpha_Adjust_Bar(App& app);

// The display-scale bar moved to `position`: the ticked view's scale follows, clamped, and
// the bar settles at the position of the clamped scale.
void Scale_Adjust_Bar_Change(App& app, int position);

// The angle-of-attack bar moved to `position`, in hundredths of a degree below the highest
// angle held.
void Alpha_Adjust_Bar_Change(App& app, int position);

// The picture has its new size. Redraws, or returns true when the current slot is empty
// and the splash picture should show instead.
bool Main_View_Resized(App& app);

// A circle on the main picture at the stored point (x, y) in feet of the current slot,
// placed on the unturned airfoil. Failures are ignored.
void Point_Mark(App& app, double x, double y, int radius, int red, int green, int blue);

// In segment-selection mode, after the velocity view: the picked points, and the velocity
// curve of the picked segment with its two ends. Failures are ignored.
void Segment_Draw(App& app);

// Draws the header and the ticked view of the current slot on a printer page (font family,
// orientation and page control are the print command's). The main picture's view geometry
// is kept.
void Print_Main_View(App& app, Output_Surface& page);

}  // namespace corvane
