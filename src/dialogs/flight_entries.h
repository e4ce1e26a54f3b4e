// The typed entries the flight-condition dialogs share: each asks with its prompt and range and
// gives the number typed, or nothing (see Typed_Entry).
#pragma once

#include <optional>

#include "core/app.h"
#include "core/typed_entry.h"

namespace corvane {

inline std::optional<double> Type_Altitude_Feet(App& app) {
  return Typed_Entry(app, "Altitude (feet)", 0, 32000, "0 feet and 32000 feet.");
}

inline std::optional<double> Type_Chord_Feet(App& app) {
  return Typed_Entry(app, "Chord (feet)", 1.0 / 6, 10, "0.167 feet and 10 feet.");
}

inline std::optional<double> Type_Chord_Inches(App& app) {
  return Typed_Entry(app, "Chord (inches)", 2, 120, " 2 inches and 120 inches.");
}

}  // namespace corvane
