// The deflected airfoil as one closed contour: for each hinge type, the part aft of the
// hinge turned by Flap_Angle, each seam closed where the turned surface runs into the fixed
// one or bridged by an arc about the hinge where a gap opens, and fresh points laid on both
// sides of every seam. The contour is built from the current slot's undeflected copy and
// replaces the slot's points, in the stored order (lower trailing edge first); the preview
// is then redrawn.
#pragma once

#include "core/app.h"
#include "generators/control_surface_geometry.h"

namespace corvane {

// Runs the builder of the current slot's Flap_Type.
void Apply_Hinge_Type(App& app, Hinge_Work& w);

// Simple hinge on the top surface, on the bottom surface and on the centreline; Frise hinge
// on the top surface (with the break point on the lower surface), on the bottom surface or at
// a chosen height (types 5 and 6); simple flap hinged below the lower surface. A failure
// writes the state dump and leaves the slot's points as they were.
void Type_1_Hinge(App& app, Hinge_Work& w);
void Type_2_Hinge(App& app, Hinge_Work& w);
void Type_3_Hinge(App& app, Hinge_Work& w);
void Type_4_Hinge(App& app, Hinge_Work& w);
void Type_5and6_Hinge(App& app, Hinge_Work& w);
void Type_7_Hinge(App& app, Hinge_Work& w);

}  // namespace corvane
