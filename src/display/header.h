// The header of the main view (name, flight condition, surface conditions, angle and
// coefficients at the angle shown) and the colour scale of the vector views.
#pragma once

#include "core/app.h"
#include "core/output_surface.h"

namespace corvane {

// Writes the centred header lines at the top of the surface. Clears the main picture first;
// writes nothing in segment-selection mode. Per-angle values are taken at Display_AoA.
void Display_Header(App& app, Output_Surface& output);

// The colour of a signed value: pure green at the threshold, from yellow to red as the value
// rises towards `upper`, from cyan to blue as it falls towards `lower`.
RGB RGBColorCode(double value, double upper, double threshold, double lower);

}  // namespace corvane
