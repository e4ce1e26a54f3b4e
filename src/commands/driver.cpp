#include "commands/driver.h"

#include <cmath>

#include "analysis/sweep.h"
#include "commands/analysis_adapter.h"
#include "commands/flight_calculations.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/slots.h"
#include "dialogs/wing_dialog.h"
#include "display/main_view.h"
#include "viscous/flight_modes.h"

namespace corvane {

namespace {

std::string Caption(const Airfoil_Store& st) { return st.mnuInviscid ? "Inviscid" : "Viscous"; }

// The constant-lift or wing analysis of a new airfoil in the current slot. Returns false when
// there is nothing more to show (a cancelled wing dialog, or a section that failed).
bool Calculate_In_Flight_Mode(App& app) {
  Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  const int NA = st.Num_Alpha;
  if (st.mnuConstantLift) {
    st.Free_Stream_Velocity[slot][0] = st.Free_Stream_Velocity[0][0];
    st.Free_Stream_Velocity[slot][NA] = st.Free_Stream_Velocity[0][NA];
    Set_Chord(st, slot, st.Chord[0]);
    Constant_Lift_Calculation(app, slot);
    return true;
  }
  st.Num_Airfoil = 3;
  Wing_Dialog dialog(app);
  app.services.Show_Modal(dialog);
  if (!dialog.Closed()) dialog.Cancel_Click();
  app.services.Yield();
  Clear_Main_View(app);
  app.services.Yield();
  // A cancelled wing dialog restored the sections as they were: there is no wing to fly.
  if (!st.Dialog_OK) {
    if (st.Current_Filled()) Display(app);
    return false;
  }
  Wing_Calculation(app);
  if (st.Error_Flag) {
    st.Foil_Data_Count[slot] = 0;
    st.Error_Flag = false;
    return false;
  }
  return true;
}

}  // namespace

void Show_Progress(App& app, const std::string& caption, int current, int total) {
  Progress_State& progress = app.win.Progress;
  progress.Visible = true;
  progress.Text = caption + " " + Format(current, "#0") + " of " + Format(total, "#0");
  progress.Current = current;
  progress.Total = total;
}

void Calculate_Airfoil(App& app, int L) {
  Run_Analysis(app, [&] { Dumping(app, "Calculate_Airfoil", [&] {
    Airfoil_Store& st = app.st;
    if (!st.Slot_Filled(L)) return;  // nothing to analyse in an empty slot
    Show_Slot_Name(app, L);
    Store_Run work(app, {L});
    work.caption = Caption(st);
    try {
      Run_Engine(app, [&] {
        engine::Prepare_Section(work.models[0], work.flight, work.run);
        engine::Analyse_Sweep(work.models[0], work.flight, work.sections[0], work.run);
      });
    } catch (const engine::Engine_Error& error) {
      work.Failed(error);
      return;
    } catch (...) {
      work.Sync();  // the store holds what was reached, as the state dump shows it
      throw;
    }
    work.Sync();
  }); });
}

void Calculate(App& app) {
  Airfoil_Store& st = app.st;
  Run_Analysis(app, [&] { Dumping(app, "Calculate", [&] {
    const std::string caption = Caption(st);
    Show_Progress(app, caption, 0, st.Num_Alpha + 1);
    app.services.Yield();
    if (st.Calc_All) {
      Initialize(st);
      for (int s = 0; s < st.Num_Airfoil; ++s) Calculate_Airfoil(app, s);
      st.Calc_All = false;
    } else {
      Clear_Results(st, st.Airfoil);
      Calculate_Airfoil(app, st.Airfoil);
    }
    app.win.Progress.Visible = false;
    // A singular system has emptied its slot; the flag has done its work.
    st.Error_Flag = false;
    if (st.Current_Filled()) Max_Display(app);
    if (st.mnuGraphBoundary && !st.mnuViscous) {
      st.mnuGraphBoundary = false;
      st.mnuGraphVelocity = true;
    }
    Redraw_Or_Clear(app);
    st.Dialog_OK = false;
  }); });
  app.win.Progress.Visible = false;
}

void Airfoil_Calculation_Option(App& app) {
  Guarded(app, "Airfoil_Calculation_Option", [&] {
    Airfoil_Store& st = app.st;
    Clear_Main_View(app);
    if (st.mnuReynoldsNumber || (!st.mnuConstantLift && !st.mnuWing)) {
      Calculate(app);
    } else {
      Show_Slot_Name(app, st.Airfoil);
      if (!Calculate_In_Flight_Mode(app)) return;
      Rescale_Alpha_Adjust_Bar(app);
      if (st.Current_Filled()) Display(app);
    }
    Set_Alpha_Bar_From_Display_AoA(app);
    st.Dialog_OK = false;
  });
}

void Choose_Analysis_Model(App& app, bool viscous) {
  Airfoil_Store& st = app.st;
  st.mnuInviscid = !viscous;
  st.mnuViscous = viscous;
  st.mnuReynoldsNumber = true;
  st.mnuConstantLift = false;
  st.mnuWing = false;
  if (!st.Current_Filled()) return;
  Clear_Main_View(app);
  st.Calc_All = true;
  Calculate(app);
  st.Calc_All = false;
}

}  // namespace corvane
