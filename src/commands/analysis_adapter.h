// The store's side of the analysis engine: a slot's inputs copied into the engine, its
// results copied back, and the program's messages raised from what the engine reports.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "analysis/engine.h"
#include "analysis/panel.h"
#include "core/app.h"

namespace corvane {

// The outline of a slot as the engine takes it.
engine::Contour Slot_Contour(const Airfoil_Store& st, int slot);

// The flight and surface conditions and the analysis options of the store.
engine::Flight_Condition Flight_Condition_Of(const Airfoil_Store& st);

// Angle k of a slot (its flight and results) for a contour of `points` points, and back.
engine::Angle_Result Load_Angle(const Airfoil_Store& st, int slot, int k, int points);
void Store_Angle(Airfoil_Store& st, int slot, int k, const engine::Angle_Result& angle);

// Every angle 0..Num_Alpha of a slot and its sweep results, and back.
engine::Section_Result Load_Section(const Airfoil_Store& st, int slot, int points);
void Store_Section(Airfoil_Store& st, int slot, const engine::Section_Result& section);

// The panels, stations, trailing-edge geometry and trip lengths a model has so far, into the
// slot (the panel and station arrays of the slot are zeroed first).
void Store_Model(Airfoil_Store& st, int slot, const engine::Panel_Model& model);

// Runs one analysis of the store (everything a command does from the first result it clears
// to the last it stores), keeping other commands from starting meanwhile. When the user
// cancels it, the store and the window's state go back to what they were before it, the
// progress display goes and the view is redrawn; nothing else is shown. An analysis started
// inside another one leaves that to the outer one. Returns false when cancelled.
bool Run_Analysis(App& app, const std::function<void()>& analysis);

// Runs the engine's part of an analysis (calls on a Store_Run's own records, never on the
// store) as the window system's long piece of work: off the window's thread where it offers
// one. Only inside Run_Analysis.
void Run_Engine(App& app, const std::function<void()>& engine_calls);

// One run of the engine over slots of the store: their models and sections, loaded from the
// store, and the observer that tells the user what the engine reports, in its order and with
// the program's wording. Its observer methods may be called off the window's thread: each
// does its work on the window's thread, in the engine's order, while the engine waits.
class Store_Run final : public engine::Observer {
 public:
  // The slots worked on, in the order of the engine's sections (the wing: root, MAC, tip).
  Store_Run(App& app, std::vector<int> slots);

  engine::Flight_Condition flight;
  std::array<engine::Panel_Model, 3> models;
  std::array<engine::Section_Result, 3> sections;
  engine::Run_Context run;
  // The caption of the sweep's progress display.
  std::string caption;

  // Puts what the run has worked out so far into the store: models, sections, Error_Flag and
  // the Mach number.
  void Sync();
  // A model could not be prepared: syncs, writes the state dump naming the routine and, when
  // the panels could not be built, empties the slot with Error_Flag set.
  void Failed(const engine::Engine_Error& error);

  void Report(const engine::Event& event) override;
  void Angle_Started(int index) override;
  void Angle_Done(int index) override;
  void Progress(engine::Flight_Phase phase, int step) override;

 private:
  int Slot_Of(int section) const { return slots_.at(static_cast<std::size_t>(section)); }
  // Tells the user what the engine reported (on the window's thread).
  void Tell(const engine::Event& event);
  App& app_;
  std::vector<int> slots_;
};

}  // namespace corvane
