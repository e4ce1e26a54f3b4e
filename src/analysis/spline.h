// Cubic splines, the four-quadrant angle, the chord-to-angle conversion and the interpolation
// of stored results at the angle shown. Arrays are indexed from 1; index 0 is unused.
#pragma once

#include <cmath>
#include <span>

#include "analysis/engine.h"
#include "core/app.h"
#include "core/errors.h"

namespace corvane {

// Second derivatives of the cubic spline through (X1(i), Y1(i)), i = 1..N, with the first
// derivatives YP1 and YPN at its ends. Throws on a failure (a repeated abscissa).
void Clamped_Spline_Coefficients(int N, std::span<const double> X1, std::span<const double> Y1, double YP1,
                                 double YPN, std::span<double> YPP);

// Second derivatives of the natural spline (S(1) = S(N) = 0). Returns false on bad input
// (fewer than two points, a repeated abscissa, a zero pivot), leaving S partly computed.
bool Free_End_Spline_Coefficients(int N, std::span<const double> X, std::span<const double> Y, std::span<double> S);

// The spline's value at X; outside the table the end interval's cubic is extrapolated.
// Throws on a failure.
double Spline_Fit(int N, std::span<const double> X1, std::span<const double> Y1, std::span<const double> YPP,
                  double X);

// Spline_Fit for evaluations that walk along the table: `interval` (the last one used, 0 at
// first) is looked at first, then the one after it, before the bisection; it is set to the
// interval used. The value is the same as Spline_Fit's for a table of increasing X1.
double Spline_Fit(int N, std::span<const double> X1, std::span<const double> Y1, std::span<const double> YPP,
                  double X, int& interval);

// The slope at one end of a spline (X1, Y1, YPP of N points) from five of its values at
// equal steps h taken into the table: at the first node, with samples y0 .. y4 at
// X1(1) + k h, (-25 y0 + 48 y1 - 36 y2 + 16 y3 - 3 y4) / (12 h); at the last node, with
// samples at X1(N) - k h, (25 y0 - 48 y1 + 36 y2 - 16 y3 + 3 y4) / (12 h).
enum class Spline_End { First, Last };
double End_Slope(int N, std::span<const double> X1, std::span<const double> Y1, std::span<const double> YPP,
                 Spline_End end, double h);

// The same routines for the commands and dialogs: a failure writes the state dump naming the
// routine; Free_End_Spline_Coefficients sets Error_Flag on bad input; Spline_Fit sets
// Error_Flag and gives 0 after a failure (End_Slope then works on with that value).
void Clamped_Spline_Coefficients(App& app, int N, std::span<const double> X1, std::span<const double> Y1,
                                 double YP1, double YPN, std::span<double> YPP);
void Free_End_Spline_Coefficients(App& app, int N, std::span<const double> X, std::span<const double> Y,
                                  std::span<double> S);
double Spline_Fit(App& app, int N, std::span<const double> X1, std::span<const double> Y1,
                  std::span<const double> YPP, double X);
double Spline_Fit(App& app, int N, std::span<const double> X1, std::span<const double> Y1,
                  std::span<const double> YPP, double X, int& interval);
double End_Slope(App& app, int N, std::span<const double> X1, std::span<const double> Y1,
                 std::span<const double> YPP, Spline_End end, double h);

namespace engine {
// The same routines inside an analysis: a failure is reported to the run, naming the routine;
// Spline_Fit then sets the run's Error_Flag and gives 0, and the calculation goes on.
void Clamped_Spline_Coefficients(Run_Context& run, int N, std::span<const double> X1, std::span<const double> Y1,
                                 double YP1, double YPN, std::span<double> YPP);
double Spline_Fit(Run_Context& run, int N, std::span<const double> X1, std::span<const double> Y1,
                  std::span<const double> YPP, double X, int& interval);
}  // namespace engine

// The direction of the vector (B, A) as an angle in [0, 2 pi).
double ATAN3(double A, double B);

// The angle theta with 2x/c - 1 = cos(theta) of point I of the current slot: 2 pi .. pi along
// the lower surface, pi .. 0 along the upper.
double X2Theta(const Airfoil_Store& st, int I);

// Row `slot` of a per-slot, per-angle table at Display_AoA: the end row outside the sweep,
// a stored row within 1e-5 degree of its angle, else the straight line between two rows.
// Result(1..Count) receives the values. A failure writes the state dump.
template <class Table>
void Interpolate(App& app, const Table& table, int slot, std::span<double> result, int count);

// The same for a table of one value per slot and angle.
template <class Table>
double Interpolate_1(App& app, const Table& table, int slot);

// ---- implementation of the templates -------------------------------------------------

namespace detail {
// Finds where Display_AoA falls in the slot's sweep: lower row, upper row and the weight of
// the upper row (0 when a single row applies).
struct Sweep_Position {
  int lower = 0;
  int upper = 0;
  double weight = 0;
};
Sweep_Position Locate_Display_AoA(const Airfoil_Store& st, int slot);
}  // namespace detail

template <class Table>
void Interpolate(App& app, const Table& table, int slot, std::span<double> result, int count) {
  Dumping(app, "Interpolate", [&] {
    const auto at = detail::Locate_Display_AoA(app.st, slot);
    if (count >= static_cast<int>(result.size())) Raise(err::Subscript);
    for (int k = 1; k <= count; ++k) {
      const double a = table[slot][at.lower][k];
      const double b = table[slot][at.upper][k];
      result[static_cast<std::size_t>(k)] = at.weight == 0 ? a : a + at.weight * (b - a);
    }
  });
}

template <class Table>
double Interpolate_1(App& app, const Table& table, int slot) {
  double value = 0;
  Dumping(app, "Interpolate_1", [&] {
    const auto at = detail::Locate_Display_AoA(app.st, slot);
    const double a = table[slot][at.lower];
    const double b = table[slot][at.upper];
    value = at.weight == 0 ? a : a + at.weight * (b - a);
  });
  return value;
}

}  // namespace corvane
