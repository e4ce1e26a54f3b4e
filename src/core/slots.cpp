#include "core/slots.h"

namespace corvane {

namespace {

void Check_Menu_Entry(Airfoil_Store& st, int slot) {
  st.mnuAirfoil_1 = slot == 0;
  st.mnuAirfoil_2 = slot == 1;
  st.mnuAirfoil_3 = slot == 2;
}

int Filled(const Airfoil_Store& st, int slot) { return st.Slot_Filled(slot) ? 1 : 0; }

// The fallback of "Airfoil 2" and "Airfoil 3" when the first slot is empty.
void Back_To_First_Slot(App& app) {
  Check_Menu_Entry(app.st, 0);
  app.win.Airfoil_Select_Enabled[1] = false;
  app.win.Airfoil_Select_Enabled[2] = false;
  app.st.Airfoil = 0;
  app.st.Num_Airfoil = 1;
}

// Copies what belongs to a slot's shape and results from one slot to another.
void Move_Slot(Airfoil_Store& st, int from, int to) {
  st.Foil_Data_Count[to] = st.Foil_Data_Count[from];
  st.Chord[to] = st.Chord[from];
  st.Lower_Trip_Length[to] = st.Lower_Trip_Length[from];
  st.Upper_Trip_Length[to] = st.Upper_Trip_Length[from];
  st.Up_TE_Angle[to] = st.Up_TE_Angle[from];
  st.Low_TE_Angle[to] = st.Low_TE_Angle[from];
  st.Data_File[to] = st.Data_File[from];
  st.Airfoil_Name[to] = st.Airfoil_Name[from];
  st.Zero_Lift_Angle[to] = st.Zero_Lift_Angle[from];
  st.AC_Pitch_Coef[to] = st.AC_Pitch_Coef[from];
  st.AC_X[to] = st.AC_X[from];
  st.AC_Y[to] = st.AC_Y[from];
  st.No_Zero_Lift_Angle[to] = st.No_Zero_Lift_Angle[from];
  for (int i = 0; i <= st.Num_Alpha; ++i) {
    st.Reynolds[to][i] = st.Reynolds[from][i];
    st.Lift_Coef[to][i] = st.Lift_Coef[from][i];
    st.Pitch_Coef[to][i] = st.Pitch_Coef[from][i];
    st.Drag_Coef[to][i] = st.Drag_Coef[from][i];
    st.Up_Sep_Len[to][i] = st.Up_Sep_Len[from][i];
    st.Low_Sep_Len[to][i] = st.Low_Sep_Len[from][i];
    st.Up_Tran_Len[to][i] = st.Up_Tran_Len[from][i];
    st.Low_Tran_Len[to][i] = st.Low_Tran_Len[from][i];
    st.Angle_State[to][i] = st.Angle_State[from][i];
    st.Gamma[to][i] = st.Gamma[from][i];
    st.Surface_Velocity[to][i] = st.Surface_Velocity[from][i];
    st.Surface_Cp[to][i] = st.Surface_Cp[from][i];
    st.BL_Thickness[to][i] = st.BL_Thickness[from][i];
  }
  st.Foil_X[to] = st.Foil_X[from];
  st.Foil_Y[to] = st.Foil_Y[from];
  st.Panel_Length[to] = st.Panel_Length[from];
  st.Panel_Mid_Length[to] = st.Panel_Mid_Length[from];
  st.Panel_Xc[to] = st.Panel_Xc[from];
  st.Panel_Yc[to] = st.Panel_Yc[from];
  st.Panel_Angle[to] = st.Panel_Angle[from];
  st.Surface_X[to] = st.Surface_X[from];
  st.Surface_Y[to] = st.Surface_Y[from];
  st.Surface_Length[to] = st.Surface_Length[from];
  st.Surface_Angle[to] = st.Surface_Angle[from];
  // The control surface belongs to the shape: its undeflected copy is what the next
  // deflection starts from.
  st.Hinge_X[to] = st.Hinge_X[from];
  st.BreakPoint_X[to] = st.BreakPoint_X[from];
  st.Hinge_Y[to] = st.Hinge_Y[from];
  st.Flap_Angle[to] = st.Flap_Angle[from];
  st.Flap_Type[to] = st.Flap_Type[from];
  st.Has_Undeflected[to] = st.Has_Undeflected[from];
  st.Undeflected_Count[to] = st.Undeflected_Count[from];
  st.Undeflected_X[to] = st.Undeflected_X[from];
  st.Undeflected_Y[to] = st.Undeflected_Y[from];
}

}  // namespace

std::string Empty_Slot_Caption(int slot) { return "Airfoil " + std::to_string(slot + 1); }

std::string Filled_Slot_Caption(int slot, const std::string& name) {
  return Empty_Slot_Caption(slot) + " - " + name;
}

void Show_Slot_Name(App& app, int slot) {
  app.win.Airfoil_Menu_Caption.at(static_cast<std::size_t>(slot)) =
      Filled_Slot_Caption(slot, app.st.Airfoil_Name[slot]);
}

void Choose_Airfoil_1(App& app) {
  Airfoil_Store& st = app.st;
  Check_Menu_Entry(st, 0);
  st.Airfoil = 0;
  st.Num_Airfoil = static_cast<std::int16_t>(1 + Filled(st, 1) + Filled(st, 2));
}

void Choose_Airfoil_2(App& app) {
  Airfoil_Store& st = app.st;
  Check_Menu_Entry(st, 1);
  app.win.Airfoil_Select_Enabled[1] = true;
  if (st.Slot_Filled(0)) {
    st.Airfoil = 1;
    st.Num_Airfoil = static_cast<std::int16_t>(1 + Filled(st, 0) + Filled(st, 2));
  } else {
    Back_To_First_Slot(app);
  }
}

void Choose_Airfoil_3(App& app) {
  Airfoil_Store& st = app.st;
  Check_Menu_Entry(st, 2);
  app.win.Airfoil_Select_Enabled[2] = true;
  if (!st.Slot_Filled(0)) {
    Back_To_First_Slot(app);
  } else if (st.Slot_Filled(1)) {
    st.Airfoil = 2;
    st.Num_Airfoil = 3;
  } else {
    // Only the first slot holds an airfoil: the second is the next one to fill.
    Check_Menu_Entry(st, 1);
    app.win.Airfoil_Select_Enabled[2] = false;
    app.win.Airfoil_Select_Enabled[1] = true;
    st.Airfoil = 1;
    st.Num_Airfoil = 2;
  }
}

void Select_Airfoil_Button(App& app, int button) {
  app.st.Airfoil = static_cast<std::int16_t>(button);
  Check_Menu_Entry(app.st, button);
}

int Remove_Current_Slot(App& app) {
  Airfoil_Store& st = app.st;
  const int in_use = st.Num_Airfoil;
  if (in_use > 1) app.win.Airfoil_Select_Enabled.at(static_cast<std::size_t>(in_use - 1)) = false;

  if (st.Airfoil == in_use - 1) {
    st.Foil_Data_Count[st.Airfoil] = 0;
    st.Airfoil_Name[st.Airfoil].clear();  // nothing may name the deleted airfoil later
    st.Num_Airfoil = static_cast<std::int16_t>(in_use - 1);
    app.win.Airfoil_Menu_Caption.at(static_cast<std::size_t>(st.Airfoil)) = Empty_Slot_Caption(st.Airfoil);
    return in_use == 3 ? 2 : 1;
  }

  for (int s = st.Airfoil; s < in_use - 1; ++s) Move_Slot(st, s + 1, s);
  // The mean-line state stays with the slot index, so a slot that received another airfoil
  // must not keep the camber line extracted from the one it held before.
  for (int s = st.Airfoil; s < in_use; ++s) Reset_Modify_State(st, s);
  st.Foil_Data_Count[in_use - 1] = 0;
  st.Airfoil_Name[in_use - 1].clear();
  Reset_Flap_State(st, in_use - 1);
  if (st.Num_Airfoil > 1) --st.Num_Airfoil;

  // An emptied slot shows its plain caption.
  app.win.Airfoil_Menu_Caption[0] =
      st.Slot_Filled(0) ? Filled_Slot_Caption(0, st.Airfoil_Name[0]) : Empty_Slot_Caption(0);
  app.win.Airfoil_Menu_Caption[1] = st.Slot_Filled(1) && !st.Airfoil_Name[1].empty()
                                        ? Filled_Slot_Caption(1, st.Airfoil_Name[1])
                                        : Empty_Slot_Caption(1);
  app.win.Airfoil_Menu_Caption[2] = Empty_Slot_Caption(2);
  return st.Airfoil != 0 ? 2 : 1;
}

void Reset_Flap_State(Airfoil_Store& st, int slot) {
  st.Undeflected_Count[slot] = 0;
  st.Has_Undeflected[slot] = false;
  st.Hinge_X[slot] = 0.7;
  st.BreakPoint_X[slot] = 0.7;
  st.Hinge_Y[slot] = 0;
  st.Flap_Angle[slot] = 0;
  st.Flap_Type[slot] = 1;
}

void Reset_Modify_State(Airfoil_Store& st, int slot) {
  st.MeanLine_Base_Kept[slot] = false;
  st.MeanLine_Base_Name[slot].clear();
  st.MeanLine_Six_Digit[slot] = true;
  for (int k = 1; k <= 3; ++k) {
    st.MeanLine_Design_Cl[slot][k] = 0;
    st.MeanLine_A[slot][k] = 1;
    st.MeanLine_Camber[slot][k] = 0;
    st.MeanLine_Position[slot][k] = 0;
  }
}

}  // namespace corvane
