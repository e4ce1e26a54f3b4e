#include "commands/flight_calculations.h"

#include "commands/analysis_adapter.h"
#include "commands/driver.h"
#include "core/messages.h"
#include "core/services.h"
#include "viscous/atmosphere.h"
#include "viscous/constant_lift.h"
#include "viscous/flight_modes.h"
#include "viscous/wing.h"

namespace corvane {

namespace {

// The sweep the constant-lift calculation starts a slot on: -8 to 22 degrees in even steps.
void Starting_Sweep(Airfoil_Store& st, int L) {
  for (int k = 0; k <= st.Num_Alpha; ++k) st.AoA[L][k] = (-8 + k * 30.0 / st.Num_Alpha) * st.Deg_To_Rad;
}

bool Increasing(const Per_Angle<double>& angles, int last) {
  for (int k = 1; k <= last; ++k) {
    if (!(angles[k] > angles[k - 1])) return false;
  }
  return true;
}

// The calculation of slot `failed` cannot be completed: every slot restarts at its own first
// Reynolds number, at the speed that gives it with its chord, over its own angles. The slot
// that failed (its angles left half-way) goes back to the sweep it started on.
void Restart_At_Constant_Reynolds(App& app, int failed) {
  Airfoil_Store& st = app.st;
  for (int s = 1; s < Slot_Count; ++s) Set_Chord(st, s, st.Chord[0]);
  for (int s = 0; s < Slot_Count; ++s) {
    if (s == failed || !Increasing(st.AoA[s], st.Num_Alpha)) Starting_Sweep(st, s);
    const double speed = Speed_From_Reynolds(st.Reynolds[s][0], st.Density, st.Chord[s], st.Viscosity);
    for (int i = 0; i <= st.Num_Alpha; ++i) {
      st.Reynolds[s][i] = st.Reynolds[s][0];
      st.Free_Stream_Velocity[s][i] = speed;
    }
  }
  Choose_Analysis_Model(app, /*viscous=*/true);
}

// The wing cannot be flown: every slot continues at the root's Reynolds number at maximum
// speed, without twist, in the Reynolds-number mode.
void Restart_At_Root_Reynolds(App& app) {
  Airfoil_Store& st = app.st;
  for (int s : {engine::MAC, engine::Tip}) Set_Chord(st, s, st.Chord[engine::Root]);
  for (int s = 0; s < Slot_Count; ++s) {
    st.AoA[s] = st.AoA[engine::Root];
    for (int i = 0; i <= st.Num_Alpha; ++i) {
      st.Reynolds[s][i] = st.Reynolds[engine::Root][0];
      st.Free_Stream_Velocity[s][i] = st.MaxSpeed;
    }
  }
  Choose_Analysis_Model(app, /*viscous=*/true);
}

// The calculations themselves, inside the analysis that Cancel puts back.
void Constant_Lift_Analysis(App& app, int L) {
  bool failed = false;
  try {
    Store_Run work(app, {L});
    work.Progress(engine::Flight_Phase::Finding_Min_AoA, 1);
    try {
      Run_Engine(app, [&] { engine::Constant_Lift(work.models[0], work.flight, work.sections[0], work.run); });
    } catch (const engine::Engine_Error& error) {
      work.Failed(error);  // the slot cannot be analysed: nothing more to do
    } catch (...) {
      work.Sync();  // the restart starts from what was reached
      throw;
    }
    work.Sync();
  } catch (const std::exception&) {
    failed = true;
  }
  app.win.Progress.Visible = false;
  if (!failed) return;
  app.services.Message(msg::Constant_Lift_Failed(L + 1));
  Restart_At_Constant_Reynolds(app, L);
}

void Wing_Analysis(App& app) {
  Airfoil_Store& st = app.st;
  bool failed = false;
  try {
    Store_Run work(app, {engine::Root, engine::MAC, engine::Tip});
    work.Progress(engine::Flight_Phase::Finding_Min_AoA, 1);
    app.win.Airfoil_Menu_Caption = {"Root - " + st.Airfoil_Name[engine::Root], " MAC - " + st.Airfoil_Name[engine::MAC],
                                    " Tip - " + st.Airfoil_Name[engine::Tip]};
    app.win.Airfoil_Select_Enabled = {true, true, true};
    const engine::Wing_Input wing{st.GrossWeight, st.WingSpan, st.MaxSpeed,
                                  {st.Washout[engine::Root], st.Washout[engine::MAC], st.Washout[engine::Tip]}};
    try {
      double first_angle = 0;
      Run_Engine(app, [&] { first_angle = engine::Wing(wing, work.flight, work.models, work.sections, work.run); });
      work.Sync();
      for (int s : {engine::MAC, engine::Tip}) st.AoA[s] = st.AoA[engine::Root];
      st.Display_AoA = first_angle;
    } catch (const engine::Engine_Error& error) {
      work.Failed(error);
      st.Error_Flag = true;  // a section that cannot be analysed: no wing
    } catch (...) {
      work.Sync();  // the restart starts from what was reached
      throw;
    }
  } catch (const std::exception&) {
    failed = true;
  }
  app.win.Progress.Visible = false;
  if (!failed) return;
  app.services.Message(msg::Wing_Simulation_Failed());
  Restart_At_Root_Reynolds(app);
}

}  // namespace

void Constant_Lift_Calculation(App& app, int L) {
  Run_Analysis(app, [&] { Constant_Lift_Analysis(app, L); });
}

void Wing_Calculation(App& app) {
  Run_Analysis(app, [&] { Wing_Analysis(app); });
}

}  // namespace corvane
