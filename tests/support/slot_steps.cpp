#include "slot_steps.h"

#include "analysis/compressibility.h"
#include "analysis/inviscid.h"
#include "viscous/viscous.h"

namespace corvane::testing {

Slot_Steps::Slot_Steps(App& app, int slot) : app_(app), slot_(slot), work_(app, {slot}) {}

template <class F>
bool Slot_Steps::Step(F&& body) {
  engine::Section_Result& section = work_.sections[0];
  section = Load_Section(app_.st, slot_, Model().N());
  bool ok = true;
  try {
    ok = body(section);
  } catch (const engine::Engine_Error& error) {
    work_.Failed(error);
    return false;
  }
  work_.Sync();
  return ok;
}

bool Slot_Steps::Panel_Setup() {
  return Step([&](engine::Section_Result&) {
    engine::Panel_Setup(Model());
    return true;
  });
}

bool Slot_Steps::Matrix_Setup() {
  return Step([&](engine::Section_Result&) {
    engine::Matrix_Setup(Model());
    return true;
  });
}

bool Slot_Steps::Inviscid(int k) {
  return Step([&](engine::Section_Result& section) {
    return engine::Inviscid(Model(), section.Angles.at(static_cast<std::size_t>(k)), Run()) ==
           engine::Solution::Solved;
  });
}

void Slot_Steps::Viscous(int k) {
  Step([&](engine::Section_Result& section) {
    engine::Viscous(Model(), work_.flight, section.Angles.at(static_cast<std::size_t>(k)), Run());
    return true;
  });
}

bool Slot_Steps::Karman_Tsien(int k) {
  bool critical = false;
  Step([&](engine::Section_Result& section) {
    critical = engine::Karman_Tsien_Correction(Model().N(), work_.flight.Altitude, section, k, Run());
    return true;
  });
  return critical;
}

void Slot_Steps::Zero_Lift() {
  Step([&](engine::Section_Result& section) {
    engine::Calculated_Zero_Lift(Model(), section, Run());
    return true;
  });
}

void Slot_Steps::Aerodynamic_Center() {
  Step([&](engine::Section_Result& section) {
    engine::Aerodynamic_Center(Model(), work_.flight, section, Run());
    return true;
  });
}

void Slot_Steps::Lift_Pitch_Correction(int k) {
  Step([&](engine::Section_Result& section) {
    engine::Lift_Pitch_Correction(Model(), section, k, Run());
    return true;
  });
}

}  // namespace corvane::testing
