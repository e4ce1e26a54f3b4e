// The linear-strength vortex panel method: panel geometry and surface stations, influence
// coefficients, the system matrix with its closure rows, and the linear solver.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "analysis/engine.h"

namespace corvane::engine {

// A square matrix of doubles, rows and columns 0..Last() (index 0 unused), every index checked.
class Matrix {
 public:
  Matrix() = default;
  explicit Matrix(int last);
  double& operator()(int row, int column) { return values_[Offset(row, column)]; }
  double operator()(int row, int column) const { return values_[Offset(row, column)]; }
  // Row `row` from column 0, for loops over its columns.
  double* Row(int row) { return values_.data() + Offset(row, 0); }
  const double* Row(int row) const { return values_.data() + Offset(row, 0); }
  int Last() const { return last_; }

  friend bool operator==(const Matrix&, const Matrix&) = default;

 private:
  std::size_t Offset(int row, int column) const;
  int last_ = -1;
  std::vector<double> values_;
};

// The Crout factors of a system matrix, kept so that every angle's right-hand side is solved
// with one factorisation.
struct LU_Factors {
  int N = 0;
  bool Singular = false;    // an all-zero row
  std::vector<double> W;    // (N+1) x (N+1), row-major, 1-based: L below the diagonal, U on and above
  std::vector<int> Pivot;   // the row swapped into place at each column, 1..N
};

// Everything the angles of one contour share: its panels (1..N-1, panel j from point j to
// point j+1), its surface stations (1..2N-1: station 2j-1 is point j, station 2j the control
// point of panel j), the trailing-edge geometry, the forced-transition lengths and the
// factorised system.
struct Panel_Model {
  Panel_Model() = default;
  explicit Panel_Model(Contour shape) : Shape(std::move(shape)) {}

  Contour Shape;
  int N() const { return Shape.Count(); }
  double Chord() const { return Shape.Chord; }

  Array Panel_Length, Panel_Xc, Panel_Yc, Panel_Angle, Panel_Mid_Length;
  Array Surface_X, Surface_Y, Surface_Angle, Surface_Length;
  // Angles of the chord-wise lines over the last 2 % of each surface, and how far behind
  // point 1 they meet (chord fraction, 0 when they do not).
  double Up_TE_Angle = 0, Low_TE_Angle = 0, TE_Extension = 0;
  // Surface lengths of the forced transition points.
  double Lower_Trip_Length = 0, Upper_Trip_Length = 0;
  Matrix CT1, CT2;      // tangential velocity at control point i of unit strength at either end of panel j: (j, i)
  Matrix Coef_Matrix;   // the system: (equation, variable), 1..N+2
  LU_Factors Factors;   // of Coef_Matrix

  // How far the preparation got: panels and stations; the trailing-edge geometry (worked out
  // before a later failure of the system); the factorised system; the trip lengths.
  bool Has_Panels = false, Has_Trailing_Edge = false, Has_System = false, Has_Trips = false;
};

// Panels and stations of the model's contour. Throws Engine_Error ("Panel_Setup", panels)
// when the contour makes no section.
void Panel_Setup(Panel_Model& model);

// Influence coefficients, the system matrix and the trailing-edge geometry, then the factors of
// the system. Needs Panel_Setup first. Throws Engine_Error ("Matrix_Setup", or
// "LUDecomposition" when the factorisation fails).
void Matrix_Setup(Panel_Model& model);

// The surface lengths of the forced transition points of the flight condition.
void Trip_Lengths(Panel_Model& model, const Flight_Condition& flight);

// Everything before the angles: clears the run's Error_Flag, then Panel_Setup, Matrix_Setup
// and, for a viscous analysis, Trip_Lengths.
void Prepare_Section(Panel_Model& model, const Flight_Condition& flight, Run_Context& run);

// Solves A·B = C for B by Crout's method with implicit partial pivoting. A (rows and columns
// 1..N) and C (1..N) stay unchanged; Ier is 0 on success and 1 when A is singular (then B
// holds what was computed so far; an all-zero row leaves B equal to C).
void LUDecomposition(int N, const Matrix& A, std::span<double> B, std::span<const double> C, int& Ier);

// Factorises A (1..N); a matrix with an all-zero row is marked singular.
void LU_Factorise(int N, const Matrix& A, LU_Factors& factors);
// B := the solution of A·B = C with the factors of A; Ier as for LUDecomposition.
void LU_Solve(const LU_Factors& factors, std::span<double> B, std::span<const double> C, int& Ier);

}  // namespace corvane::engine
