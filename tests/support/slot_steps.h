// One slot of a test program analysed step by step through the engine, the way the window's
// store adapter runs it: every step takes the slot's angles from the store, runs and puts the
// results, the model and what the run reported back into the store.
#pragma once

#include "analysis/panel.h"
#include "commands/analysis_adapter.h"
#include "core/app.h"

namespace corvane::testing {

class Slot_Steps {
 public:
  // Takes the slot's contour and the store's flight condition.
  Slot_Steps(App& app, int slot);

  engine::Panel_Model& Model() { return work_.models[0]; }
  engine::Run_Context& Run() { return work_.run; }

  // Each returns false when the step failed (told to the user as the window does).
  bool Panel_Setup();
  bool Matrix_Setup();
  bool Inviscid(int k);
  void Viscous(int k);
  // Returns true when the critical Mach number was passed at angle k.
  bool Karman_Tsien(int k);
  void Zero_Lift();
  void Aerodynamic_Center();
  void Lift_Pitch_Correction(int k);

 private:
  template <class F>
  bool Step(F&& body);
  App& app_;
  int slot_;
  Store_Run work_;
};

}  // namespace corvane::testing
