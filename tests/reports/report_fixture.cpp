#include "report_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvane::testing {

namespace {

constexpr int Points = 7;
constexpr int Stations = 2 * Points - 1;
constexpr std::array<double, Points> Section_X{1.0, 0.5, 0.1, 0.0, 0.1, 0.5, 1.0};
constexpr std::array<double, Points> Section_Y{0.0, -0.05, -0.03, 0.0, 0.05, 0.08, 0.0};

// Values at the points (stations 1, 3, ..., 13) at angle index 0; the other angles follow
// from these.
constexpr std::array<double, Points> Point_Velocity{-95.5, -120.25, -12.5, 0.0, 102.125, 130.0, 95.5};
constexpr std::array<double, Points> Point_Cp{0.349, -0.033, 0.989, 1.0, 0.5, -1.234, 0.349};
constexpr std::array<double, Points> Point_Thickness{0.0041234, 0.002, 0.0005, 0.0, 0.0007, 0.0031, 0.0052};

constexpr std::array<double, 3> Angles{-2.5, 0.0, 4.0};
constexpr std::array<double, 3> Lift{-0.1234, 0.25, 0.7125};
constexpr std::array<double, 3> Pitch{-0.0525, -0.05, -0.0475};
constexpr std::array<double, 3> Drag{0.0123, 0.0098, 0.01};
constexpr std::array<double, 3> Speeds{150.0, 118.3, 92.25};
constexpr std::array<double, 3> Reynolds_Numbers{3.2e6, 2.5e6, 1.95e6};

}  // namespace

double Station_Length(const Airfoil_Store& st, int slot, int station) { return st.Surface_Length[slot][station]; }

void Fill_Report_Slot(Airfoil_Store& st, int s, const Report_Slot& what) {
  const double c = what.chord;
  const double d2r = std::atan(1.0) / 45;
  st.Pi = 4 * std::atan(1.0);
  st.Deg_To_Rad = d2r;
  st.Airfoil_Name[s] = what.name;
  st.Chord[s] = c;
  st.Washout[s] = what.washout_degrees * d2r;
  st.Foil_Data_Count[s] = Points;
  for (int p = 1; p <= Points; ++p) {
    st.Foil_X[s][p] = (Section_X[static_cast<std::size_t>(p - 1)] - 0.5) * c;
    st.Foil_Y[s][p] = Section_Y[static_cast<std::size_t>(p - 1)] * c;
  }
  // Odd station 2p-1 is point p, even station 2p the middle of panel p.
  for (int p = 1; p <= Points; ++p) {
    st.Surface_X[s][2 * p - 1] = st.Foil_X[s][p];
    st.Surface_Y[s][2 * p - 1] = st.Foil_Y[s][p];
    if (p < Points) {
      st.Surface_X[s][2 * p] = (st.Foil_X[s][p] + st.Foil_X[s][p + 1]) / 2;
      st.Surface_Y[s][2 * p] = (st.Foil_Y[s][p] + st.Foil_Y[s][p + 1]) / 2;
    }
  }
  st.Surface_Length[s][1] = 0;
  for (int k = 2; k <= Stations; ++k) {
    st.Surface_Length[s][k] = st.Surface_Length[s][k - 1] + std::hypot(st.Surface_X[s][k] - st.Surface_X[s][k - 1],
                                                                      st.Surface_Y[s][k] - st.Surface_Y[s][k - 1]);
  }
  const auto& S = st.Surface_Length[s];

  st.Zero_Lift_Angle[s] = -2.0412;
  st.AC_X[s] = 0.2483;
  st.AC_Y[s] = -0.0021;
  st.AC_Pitch_Coef[s] = -0.0512;

  st.Num_Alpha = 2;
  st.Num_Airfoil = static_cast<std::int16_t>(std::max<int>(st.Num_Airfoil, s + 1));
  for (int j = 0; j <= 2; ++j) {
    const auto J = static_cast<std::size_t>(j);
    st.AoA[s][j] = (Angles[J] - what.washout_degrees) * d2r;
    const bool failed = what.failed_middle_angle && j == 1;
    st.Lift_Coef[s][j] = failed ? 0.0 : Lift[J] * what.lift_factor;
    st.Pitch_Coef[s][j] = failed ? 0.0 : Pitch[J];
    st.Drag_Coef[s][j] = failed ? 0.0 : Drag[J];
    st.Free_Stream_Velocity[s][j] = what.per_angle_speeds ? Speeds[J] : 118.33333333333333;
    st.Reynolds[s][j] = what.per_angle_speeds ? Reynolds_Numbers[J] : 3000000;
    st.No_Compressibility[s][j] = false;
    st.Angle_State[s][j] = failed ? Angle_Status::Boundary_Layer_Failed : Angle_Status::Computed;
    for (int p = 1; p <= Points; ++p) {
      const auto P = static_cast<std::size_t>(p - 1);
      const int k = 2 * p - 1;
      st.Surface_Velocity[s][j][k] = Point_Velocity[P] * (1 + 0.2 * j);
      st.Surface_Cp[s][j][k] = Point_Cp[P] - 0.1 * j;
      st.BL_Thickness[s][j][k] = failed ? 0.0 : Point_Thickness[P] * (1 + j);
    }
    for (int k = 2; k < Stations; k += 2) {
      for (auto* table : {&st.Surface_Velocity, &st.Surface_Cp, &st.BL_Thickness}) {
        (*table)[s][j][k] = ((*table)[s][j][k - 1] + (*table)[s][j][k + 1]) / 2;
      }
    }
  }
  // Transition and separation, as surface lengths from station 1.
  // Angle 0: lower transition a third of the way from station 3 to 4, no lower separation,
  // upper transition at station 10, no upper separation.
  st.Low_Tran_Len[s][0] = S[3] + (S[4] - S[3]) / 3;
  st.Low_Sep_Len[s][0] = 0;
  st.Up_Tran_Len[s][0] = S[10];
  st.Up_Sep_Len[s][0] = S[Stations];
  // Angle 1: lower transition at station 5, upper separation at station 11; a failed angle
  // has every length 0.
  st.Low_Tran_Len[s][1] = S[5];
  st.Low_Sep_Len[s][1] = 0;
  st.Up_Tran_Len[s][1] = S[Stations];
  st.Up_Sep_Len[s][1] = S[11];
  if (what.failed_middle_angle) {
    st.Low_Tran_Len[s][1] = st.Low_Sep_Len[s][1] = st.Up_Tran_Len[s][1] = st.Up_Sep_Len[s][1] = 0;
  }
  // Angle 2: no lower transition, lower separation at station 2, upper transition halfway
  // from station 8 to 9, upper separation halfway from station 12 to 13.
  st.Low_Tran_Len[s][2] = 0;
  st.Low_Sep_Len[s][2] = S[2];
  st.Up_Tran_Len[s][2] = (S[8] + S[9]) / 2;
  st.Up_Sep_Len[s][2] = (S[12] + S[13]) / 2;
}

}  // namespace corvane::testing
