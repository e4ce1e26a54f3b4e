// What the angle-of-attack bar tells and how it steps: the angle shown beside it, and the
// moves of the arrow keys and the mouse wheel from one calculated angle to the next.
#pragma once

#include <string>

#include "core/app.h"

namespace corvane {

// The angle the bar stands at, in degrees with two decimals and the degree sign ("4.00°");
// empty while the current slot holds no airfoil.
std::string Alpha_Bar_Text(const App& app);

// Moves the bar `steps` calculated angles of the current slot up (positive: higher angles)
// or down from the angle shown, as far as the bar reaches, and shows that angle (the bar's
// own change). Nothing while the current slot holds no airfoil.
void Alpha_Bar_Step(App& app, int steps);

}  // namespace corvane
