// Edit > "Coordinate Spacing ...": the "Coordinate Spacing" dialog. It fits one cubic spline
// through the whole contour of the current airfoil, as a function of the contour angle theta
// (x/c = (1 + cos theta) / 2 on both surfaces; 0 at the upper trailing edge, pi at the
// leading edge, 2 pi at the lower trailing edge), and samples it again: uniformly in theta
// with a chosen number of points (and in equal x steps aft of 30 per cent of the chord), or
// with a new point half-way between each pair of neighbours. The new points are drawn over
// the outline; OK puts them into the slot.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/dialog.h"

namespace corvane {

// The contour spline of an outline: y/c as a clamped cubic spline of the contour angle theta.
class Contour_Spline {
 public:
  // Fits the spline through points 1..N of X, Y (index 0 unused) in the store's order, where
  // a point's chord fractions are x/c = X / chord + x_offset and y/c = Y / chord. Close points
  // in the front half are thinned out. False when the nodes do not run round the contour in
  // order or the fit gives no finite coefficients; a failure of the spline routine writes the
  // state dump.
  bool Fit(App& app, int N, std::span<const double> X, std::span<const double> Y, double chord, double x_offset);
  // y/c at angle theta (a failed evaluation sets Error_Flag and gives 0).
  double Y_At(App& app, double theta) const;
  // M points as chord fractions into x, y (1..M, index 0 unused): points 1 and M are the
  // given trailing-edge points, the others uniform in theta from the upper trailing edge over
  // the nose to the lower one, moved to equal x steps aft of 30 per cent on each surface.
  void Sample(App& app, int M, double x_first, double y_first, double x_last, double y_last, std::vector<double>& x,
              std::vector<double>& y) const;

 private:
  // The nodes and second derivatives, 1..nodes (index 0 unused).
  std::vector<double> theta_, y_, ypp_;
  int nodes_ = 0;
};

// An outline of any number of points (chord fractions in the store's order, index 0 being
// point 1) re-spaced to `count` points as the "Coordinate Spacing" options do; its first and
// last points are kept. Nothing when the contour spline cannot be fitted or evaluated.
// Error_Flag is left as it was found.
struct Spaced_Outline {
  std::vector<double> x, y;  // index 0 is point 1
};
std::optional<Spaced_Outline> Respace_Outline(App& app, std::span<const double> x, std::span<const double> y,
                                              int count);

class Coordinate_Spacing_Dialog : public Modal_Dialog {
 public:
  // The options of the frame "Uniform Spacing", in the order shown.
  static constexpr int Option_Count = 6;
  static constexpr std::array<int, Option_Count> Option_Points{51, 73, 91, 121, 181, 241};
  // Doubling makes 2N - 1 points; airfoils of more points are left as they are.
  static constexpr int Largest_Doubled = 125;

  explicit Coordinate_Spacing_Dialog(App& app);

  std::string Caption() const override { return "Coordinate Spacing"; }

  // Opening: shows the point count and fits the contour spline. When the fit fails the slot
  // is emptied and the dialog closes; otherwise the option for the point count is chosen
  // and applied.
  void Form_Load() override;

  // The option chosen on opening for an airfoil of `count` points (index into Option_Points).
  static int Option_For_Count(int count);

  // ---- Controls ----
  // "Initial number of coodinate points: " and the slot's point count.
  const std::string& NumberOfPoints() const { return number_of_points_; }
  // Index into Option_Points of the selected option; -1 when none is (after doubling).
  int Option_Selected() const { return option_selected_; }

  // ---- Events ----
  // An option: re-spaces with its number of points and marks the new points.
  void Option_Click(int index);
  // "Double the number of points".
  void DoubleSurface_Click();
  // Puts the new points into the slot. Should the last re-spacing have failed, there are
  // none, and OK leaves the slot as Cancel does.
  void OK_Click();
  void Cancel_Click();
  void mnuHelp_Click();

  // Fits the contour spline to the slot's points. False, with Error_Flag set, when the
  // contour cannot be fitted (its nodes do not run round it in order, or the fit fails);
  // the user is told.
  bool Calculate_Spline_Coefficients();
  // Draws the outline and samples Spacing_Count points into Spaced_X, Spaced_Y.
  void Calculate_Surface();

 private:
  // Clears the main view and draws the current outline with the view geometry of this dialog.
  void Draw_Outline();
  // Circles at the new points.
  void Mark_Points();

  App& app_;
  Contour_Spline contour_;
  std::string number_of_points_;
  int option_selected_ = -1;
  // Spaced_X, Spaced_Y hold a complete new set of Spacing_Count points.
  bool spaced_ = false;
};

}  // namespace corvane
