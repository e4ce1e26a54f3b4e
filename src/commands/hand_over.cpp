#include "commands/hand_over.h"

#include "commands/driver.h"
#include "core/dialog.h"
#include "core/services.h"
#include "core/slots.h"
#include "display/main_view.h"

namespace corvane {

void Hand_Over(App& app, Modal_Dialog& dialog, Hand_Over_Kind kind) {
  Airfoil_Store& st = app.st;
  const bool edit_command = kind != Hand_Over_Kind::Load_Or_Create;
  if (!edit_command) Clear_Main_View(app);
  app.services.Show_Modal(dialog);
  app.services.Yield();
  if (edit_command) Clear_Main_View(app);

  const int slot = st.Airfoil;
  if (st.Error_Flag) {
    st.Foil_Data_Count[slot] = 0;
    st.Error_Flag = false;
    return;
  }
  // The File commands need a filled slot; the Edit commands analyse whenever OK was chosen.
  if (!edit_command && !st.Current_Filled()) return;
  if (!st.Dialog_OK) {
    Redraw_Or_Clear(app);
    return;
  }
  switch (kind) {
    case Hand_Over_Kind::Load_Or_Create:
    case Hand_Over_Kind::Spacing:
      Reset_Flap_State(st, slot);
      Reset_Modify_State(st, slot);
      Airfoil_Calculation_Option(app);
      break;
    case Hand_Over_Kind::Control_Surface:
      st.Hinge_X[slot] = st.Hinge_X[slot] / st.Chord[slot] + 0.5;
      st.BreakPoint_X[slot] = st.BreakPoint_X[slot] / st.Chord[slot] + 0.5;
      st.Hinge_Y[slot] = st.Hinge_Y[slot] / st.Chord[slot];
      Reset_Modify_State(st, slot);
      Airfoil_Calculation_Option(app);
      break;
    case Hand_Over_Kind::Mean_Line:
      Reset_Flap_State(st, slot);
      Airfoil_Calculation_Option(app);
      st.Data_File[slot] = st.Airfoil_Name[slot] + ".dat";
      break;
  }
}

}  // namespace corvane
