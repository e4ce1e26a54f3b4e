// The five surface distributions drawn under the airfoil outline: surface velocity and
// pressure coefficient against chord, pressure coefficient and vortex strength as vectors
// normal to the surface, and the boundary-layer thickness. Each draws the current slot at
// Display_AoA with the view geometry of the store, using the screen settings on the main
// picture and the printer settings on any other surface.
#pragma once

#include <optional>
#include <span>

#include "core/app.h"
#include "core/output_surface.h"

namespace corvane {

void Velocity_Draw(App& app, Output_Surface& output);
void pressure_Draw2(App& app, Output_Surface& output);
void Pressure_Draw(App& app, Output_Surface& output);
void Gamma_Draw(App& app, Output_Surface& output);
void Boundary_Draw(App& app, Output_Surface& output);

// The surface point and the station value at surface length `length` of a slot: station 1
// at length 0, the last station at the total length, otherwise the straight line between
// the two stations around it. `values` is indexed by station. Nothing on a failure.
struct Surface_Location {
  double x = 0;  // feet, as stored
  double y = 0;
  double value = 0;
};
std::optional<Surface_Location> TransitionGraphics(App& app, int slot, double length,
                                                   std::span<const double> values);

}  // namespace corvane
