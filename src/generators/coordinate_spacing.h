// Edit > "Coordinate Spacing ...": the "Coordinate Spacing" dialog. It fits one cubic spline
// through the whole contour of the current airfoil, as a function of the contour angle theta
// (x/c = (1 + cos theta) / 2 on both surfaces; 0 at the upper trailing edge, pi at the
// leading edge, 2 pi at the lower trailing edge), and samples it again: uniformly in theta
// with a chosen number of points (and in equal x steps aft of 30 per cent of the chord), or
// with a new point half-way between each pair of neighbours. The new points are drawn over
// the outline; OK puts them into the slot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/dialog.h"

namespace corvane {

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
  // The contour's y/c at angle theta.
  double Contour_Y(double theta);
  // Clears the main view and draws the current outline with the view geometry of this dialog.
  void Draw_Outline();
  // Circles at the new points.
  void Mark_Points();

  App& app_;
  // The spline's nodes and second derivatives, 1..nodes (index 0 unused).
  std::vector<double> theta_, y_, ypp_;
  int nodes_ = 0;
  std::string number_of_points_;
  int option_selected_ = -1;
  // Spaced_X, Spaced_Y hold a complete new set of Spacing_Count points.
  bool spaced_ = false;
};

}  // namespace corvane
