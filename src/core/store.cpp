#include "core/store.h"

namespace corvane {

std::unique_ptr<Airfoil_Store> Make_Store() { return std::make_unique<Airfoil_Store>(); }

void Clear_Results(Airfoil_Store& st, int slot) {
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    st.Lift_Coef[slot][i] = 0;
    st.Drag_Coef[slot][i] = 0;
    st.Up_Sep_Len[slot][i] = 0;
    st.Low_Sep_Len[slot][i] = 0;
    st.Up_Tran_Len[slot][i] = 0;
    st.Low_Tran_Len[slot][i] = 0;
    st.No_Compressibility[slot][i] = false;
    st.Angle_State[slot][i] = Angle_Status::Computed;
    st.Surface_Cp[slot][i].fill(0);
    st.Surface_Velocity[slot][i].fill(0);
  }
}

void Initialize(Airfoil_Store& st) {
  for (int s = 0; s < Slot_Count; ++s) Clear_Results(st, s);
}

namespace {
Inverse_Design_Parameters Make_Parameters(const double (&scalars)[8], const double (&slopes)[12],
                                          const std::int16_t (&thetas)[12]) {
  Inverse_Design_Parameters p;
  p.End_V = scalars[0];
  p.End_Slope_Top = scalars[1];
  p.Top_Pressure_Recovery = scalars[2];
  p.Top_Pressure_Recovery_Slope = scalars[3];
  p.End_Slope_Bottom = scalars[4];
  p.Bottom_Pressure_Recovery = scalars[5];
  p.Bottom_Pressure_Recovery_Slope = scalars[6];
  p.Alpha_Zero = scalars[7];
  for (int k = 1; k <= Segment_Count; ++k) {
    p.Slope[k] = slopes[k - 1];
    p.Theta_Slope[k] = thetas[k - 1];
  }
  return p;
}
}  // namespace

Inverse_Design_Parameters Default_Symmetric_Parameters() {
  return Make_Parameters(
      {0.7612, 0.443, 1.22581822820098, 1.5, -0.443, 1.22581822820098, -1.5, 1e-7},
      {0.0318309889444078, 0.0318309889444078, 0.0318309889444078, 0.0477464834166116, 0.0636619778888155,
       0.0954929668332233, -0.0954929668332233, -0.0636619778888155, -0.0477464834166116,
       -0.0318309889444078, -0.0318309889444078, -0.0318309889444078},
      {16, 26, 31, 38, 41, 43, 49, 51, 54, 61, 66, 76});
}

Inverse_Design_Parameters Default_Nonsymmetric_Parameters() {
  return Make_Parameters(
      {0.7889, 0.223, 1.32025799520163, 0.9369, -0.091, 1.12083328126481, -0.7948, 0.0400988316564158},
      {0.0716197251249175, 0.0795774723610194, 0.0994718404512743, 0.111408461305427, 0.159154944722039,
       0.238732417083058, -0.635346539330379, -0.00397887361805097, 0.0198943680902549, 0.0318309889444078,
       0.0318309889444078, 0.0318309889444078},
      {19, 36, 38, 40, 42, 44, 49, 51, 53, 61, 66, 75});
}

}  // namespace corvane
