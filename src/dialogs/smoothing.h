// Edit > "Surface Smoothing ...": fairs a picked stretch of the current slot's contour on the
// main window itself. The tool puts the main view into segment-selection mode over the
// surface velocity; the pointer picks the segment and its kept points (display/probe.h), and
// the six option buttons along the top of the picture run the tool: "Smooth", "Undo",
// "Accept", an unused one, "Cancel" and "OK".
#pragma once

#include "core/app.h"

namespace corvane {

// The option buttons while smoothing, by index.
enum Smooth_Button : int {
  Smooth_Button_Smooth = 0,
  Smooth_Button_Undo = 1,
  Smooth_Button_Accept = 2,
  Smooth_Button_Unused = 3,
  Smooth_Button_Cancel = 4,
  Smooth_Button_OK = 5,
};

// The menu command: starts smoothing the current slot ("No airfoil data is available to
// modify." on an empty one). Nothing happens while smoothing is already on.
void mnuSmooth_Click(App& app);

// A click on option button `index` (0..5). Buttons that are not enabled do nothing.
void OptionButton_Click(App& app, int index);

// Moves the points strictly inside the picked segment (Segment_Start..Segment_End) onto a
// cubic spline through the segment's kept points whose end slopes follow the contour,
// keeping their x; then recomputes the velocity distribution and redraws. The shape before
// is kept for SmoothUndoLast.
void Smooth(App& app);

// The inviscid solution of the current slot at every angle of the sweep: vortex strengths,
// surface velocity and pressure. Coefficients and viscous results are left as they are. A
// slot whose panels cannot be built is emptied with Error_Flag set.
void Calculate_Smooth(App& app);

// Puts back the shape from before the last Smooth and recomputes.
void SmoothUndoLast(App& app);

}  // namespace corvane
