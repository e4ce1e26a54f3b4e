// The inverse design's solver: an airfoil as the conformal image of a circle, built from a
// prescribed surface velocity.
//
// On the circle grid (design_parameters.h) the velocity ratio v/V is prescribed piecewise:
// a cubic pressure recovery from the trailing edge on each surface, then segments in which the
// velocity is that of the circle flow at the segment's design angle, each scaled to join the
// one before. The mapping modulus P follows from v; three integrals of P must hold for the
// contour to close with its trailing edge in place, and the closure iterations move chosen
// parameters until they do. The conjugate function Q of P (a principal-value integral) gives
// the direction of the contour, which is integrated to coordinates and normalised to unit
// chord.
//
// The solver reports what went wrong through its results; the inverse design window decides
// what to ask the user. Unexpected failures write CreationErrors.txt (Reported_Failure).
#pragma once

#include <functional>
#include <span>

#include "core/app.h"
#include "core/checked_array.h"
#include "core/store.h"
#include "inverse_design/design_parameters.h"

namespace corvane {

enum class Solver_Status {
  Done,
  Profile_Failed,   // a velocity that no airfoil can have (negative, or P not formed)
  Velocity_Failed,  // the distribution could not be built (degenerate spline, boundary off the grid)
};

// What the closure iterations may move, from the options and the edited surface.
struct Closure_Settings {
  bool Symmetric = true;             // Symmetric_Create_Option
  bool Trailing_Edge_Adjust = true;  // TrailingEdgeAdjust_Option
  bool Upper_Edited = true;          // Upper Surface is the edited surface
};

struct Worst_Residual {
  Solver_Status Status = Solver_Status::Done;
  double Error = 0;
  int Condition = 13;  // 13, 14 or 15
};

enum class Contour_Status {
  Stored,          // Design_X, Design_Y hold a contour that may go into the slot
  Profile_Failed,  // P could not be formed at some node
  Zero_Chord,      // no leading edge ahead of the trailing edge
  Trailing_Edge_Loop,
};

struct Lift_And_Moment {
  double Lift = 0;   // lift coefficient
  double Pitch = 0;  // pitching moment about the quarter chord
};

class Inverse_Solver {
 public:
  using Node_Array = Checked_Array<double, Design_Nodes + 1>;  // nodes 1..91

  // Tolerances of the closure conditions.
  static constexpr double Closure_Tolerance = 1e-12;         // after a change of the design
  static constexpr double Held_Value_Tolerance = 1e-10;      // with End_V or a recovery magnitude held

  explicit Inverse_Solver(App& app);

  // ---- Working state ----
  Node_Array Design_Velocity{};     // prescribed v/V at each node
  Node_Array P{};                   // mapping modulus at each node
  Node_Array Design_X{}, Design_Y{};  // the contour of the last generation, unit chord, node order
  bool Profile_Failed = false;

  // The last node of the upper surface in the last velocity distribution built: the node
  // where phi/2 - Alpha_Zero last stays within pi/2.
  int Upper_Last_Node() const { return upper_last_; }

  // ---- The velocity distribution and the mapping modulus ----
  // Fills Design_Velocity from the parameters. False when it cannot be built: a boundary
  // off the grid or out of order, a node left without a velocity, or a failure of the
  // arithmetic; Design_Velocity is then incomplete.
  bool Velocity_Profile(const Inverse_Design_Parameters& p);
  // P at node i from Design_Velocity; sets Profile_Failed (and gives 0) when it cannot be
  // formed. At the stagnation point P comes from the velocity's slope.
  double P_Function(int i, double alpha_zero);
  // P at every node. A node whose velocity is negative stops it (false), unless
  // `negative_as_zero`, when that node's P is taken as 0.
  bool Fill_P(double alpha_zero, bool negative_as_zero = false);

  // Residuals of the three closure conditions over the table P: the integral of P, pi minus
  // the integral of P cos(phi), the integral of P sin(phi).
  double Equation_13() const;
  double Equation_14() const;
  double Equation_15() const;

  // ---- Closure ----
  // Builds the distribution and P at every node and picks the residual to work on next: the
  // first condition, or the second when it is larger (the third is then not looked at), or
  // the third when it is larger than the first. With Symmetric on the design is first made
  // symmetric from the edited surface, and the third condition, which the symmetry meets by
  // itself, is not examined.
  Worst_Residual Convergence_Loop_Error(Inverse_Design_Parameters& p, const Closure_Settings& s);
  // Secant iterations: the edited surface's recovery magnitude on the first or the third
  // condition, End_V on the second.
  Solver_Status Converge_Equation13(Inverse_Design_Parameters& p, const Closure_Settings& s);
  Solver_Status Converge_Equation15(Inverse_Design_Parameters& p, const Closure_Settings& s);
  Solver_Status Converge_Equation14_End(Inverse_Design_Parameters& p, const Closure_Settings& s);
  // The second condition met by the leading-edge design angle (Leading Edge Adjustment),
  // kept within +-72.95 degrees and in order with its neighbours.
  Solver_Status Converge_Equation14_Front(Inverse_Design_Parameters& p, const Closure_Settings& s);
  // The closure after a change of a boundary, a design angle or a slope: up to 99 passes
  // until the worst residual is within 1e-12.
  Solver_Status Satisfy_Closure(Inverse_Design_Parameters& p, const Closure_Settings& s);
  // The closure with End_V held (the user set it): the recovery magnitudes, the trailing-edge
  // slopes and the leading-edge angles move instead.
  Solver_Status Close_Holding_End_V(Inverse_Design_Parameters& p, const Closure_Settings& s);
  // The closure with the edited surface's recovery magnitude held: the other surface's
  // magnitude moves instead.
  Solver_Status Close_Holding_Recovery(Inverse_Design_Parameters& p, const Closure_Settings& s);

  // ---- Coordinates ----
  // The integral of the natural cubic spline through (x(j), y(j)), j = 1 .. n (n >= 2,
  // increasing x), its second derivatives found by relaxation sweeps.
  static double Spline_Integration(int n, std::span<const double> x, std::span<const double> y);
  // The conjugate function Q at node m of the table P (principal value): the integral of
  // P(phi)/tan((phi - phi(m))/2) round the circle over the nodes and, near phi(m), over
  // fine steps on the spline `p_between_nodes`, leaving out phi(m) itself.
  double Conjugate(int m, const std::function<double(double)>& p_between_nodes);
  // The contour of the current Design_Velocity, in Design_X, Design_Y (unit chord, node
  // order, the trailing edge closed where the lower surface ends above the upper).
  Contour_Status Generate_Airfoil(double alpha_zero);
  // Puts the last contour into a slot: stored point 92 - k from node k, in feet about
  // mid-chord.
  void Store_Contour(Airfoil_Store& st, int slot) const;

  // Lift and moment of the design velocity on the last contour, at the angle `alpha`.
  Lift_And_Moment Inviscid_Lift_Pitch(double alpha, double alpha_zero) const;

  // The velocity ratio at node i when the design is turned to the angle `alpha`.
  double Velocity_At(int i, double alpha, double alpha_zero) const;

 private:
  // Builds the distribution and P; `mirror` makes a design under Symmetric symmetric first.
  Solver_Status Evaluate(Inverse_Design_Parameters& p, const Closure_Settings& s, bool negative_as_zero,
                         bool mirror);
  Worst_Residual Worst(Inverse_Design_Parameters& p, const Closure_Settings& s, bool mirror);
  Solver_Status End_V_Secant(Inverse_Design_Parameters& p, const Closure_Settings& s, bool mirror);
  Solver_Status Front(Inverse_Design_Parameters& p, const Closure_Settings& s, bool mirror);
  Solver_Status Secant(Inverse_Design_Parameters& p, const Closure_Settings& s, double Inverse_Design_Parameters::*x,
                       int condition, double first_step_sign, int evaluations, bool mirror);
  double Residual(int condition) const;
  // One leading-edge step of Converge_Equation14_Front; `both` moves the upper and the lower
  // angle (the closure with End_V held, Symmetric off).
  void Move_Leading_Edge(Inverse_Design_Parameters& p, const Closure_Settings& s, double e14, bool both) const;
  double Slope_Of_Velocity(int i) const;

  App& app_;
  int upper_last_ = 46;
};

}  // namespace corvane
