#include "commands/analysis_adapter.h"

#include <memory>
#include <utility>

#include "commands/driver.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/services.h"
#include "display/main_view.h"

namespace corvane {

engine::Contour Slot_Contour(const Airfoil_Store& st, int slot) {
  const int n = st.Foil_Data_Count[slot];
  engine::Contour contour;
  contour.X = engine::Array(n);
  contour.Y = engine::Array(n);
  contour.Chord = st.Chord[slot];
  for (int k = 1; k <= n; ++k) {
    contour.X[k] = st.Foil_X[slot][k];
    contour.Y[k] = st.Foil_Y[slot][k];
  }
  return contour;
}

engine::Flight_Condition Flight_Condition_Of(const Airfoil_Store& st) {
  engine::Flight_Condition flight;
  flight.Density = st.Density;
  flight.Viscosity = st.Viscosity;
  flight.Altitude = st.Altitude;
  flight.Roughness = st.Roughness;
  flight.Lower_Transition = st.Lower_LaminarTurbulent_Transition;
  flight.Upper_Transition = st.Upper_LaminarTurbulent_Transition;
  flight.Viscous = st.mnuViscous;
  flight.Compressibility = st.mnuKarmanTsien;
  return flight;
}

namespace {

// Copies indices 1..last of a station or point row between the store and the engine.
template <class Row>
void Load_Row(const Row& row, engine::Array& values) {
  for (int k = 1; k <= values.Last(); ++k) values[k] = row[k];
}
template <class Row>
void Store_Row(const engine::Array& values, Row& row) {
  for (int k = 1; k <= values.Last(); ++k) row[k] = values[k];
}

// A panel or station array of the slot: zeroed, then the model's values.
template <class Row>
void Store_Geometry(const engine::Array& values, Row& row) {
  row.fill(0);
  Store_Row(values, row);
}

}  // namespace

engine::Angle_Result Load_Angle(const Airfoil_Store& st, int slot, int k, int points) {
  engine::Angle_Result angle = engine::Angle_Result::For_Points(points);
  angle.AoA = st.AoA[slot][k];
  angle.Speed = st.Free_Stream_Velocity[slot][k];
  angle.Reynolds = st.Reynolds[slot][k];
  angle.Lift = st.Lift_Coef[slot][k];
  angle.Pitch = st.Pitch_Coef[slot][k];
  angle.Drag = st.Drag_Coef[slot][k];
  angle.Up_Sep_Len = st.Up_Sep_Len[slot][k];
  angle.Low_Sep_Len = st.Low_Sep_Len[slot][k];
  angle.Up_Tran_Len = st.Up_Tran_Len[slot][k];
  angle.Low_Tran_Len = st.Low_Tran_Len[slot][k];
  angle.No_Compressibility = st.No_Compressibility[slot][k];
  angle.Outcome = st.Angle_State[slot][k] == Angle_Status::Computed ? engine::Angle_Outcome::Computed
                                                                     : engine::Angle_Outcome::Boundary_Layer_Failed;
  Load_Row(st.Gamma[slot][k], angle.Gamma);
  Load_Row(st.Surface_Velocity[slot][k], angle.Surface_Velocity);
  Load_Row(st.Surface_Cp[slot][k], angle.Surface_Cp);
  Load_Row(st.BL_Thickness[slot][k], angle.BL_Thickness);
  return angle;
}

void Store_Angle(Airfoil_Store& st, int slot, int k, const engine::Angle_Result& angle) {
  st.AoA[slot][k] = angle.AoA;
  st.Free_Stream_Velocity[slot][k] = angle.Speed;
  st.Reynolds[slot][k] = angle.Reynolds;
  st.Lift_Coef[slot][k] = angle.Lift;
  st.Pitch_Coef[slot][k] = angle.Pitch;
  st.Drag_Coef[slot][k] = angle.Drag;
  st.Up_Sep_Len[slot][k] = angle.Up_Sep_Len;
  st.Low_Sep_Len[slot][k] = angle.Low_Sep_Len;
  st.Up_Tran_Len[slot][k] = angle.Up_Tran_Len;
  st.Low_Tran_Len[slot][k] = angle.Low_Tran_Len;
  st.No_Compressibility[slot][k] = angle.No_Compressibility;
  st.Angle_State[slot][k] = angle.Outcome == engine::Angle_Outcome::Computed ? Angle_Status::Computed
                                                                             : Angle_Status::Boundary_Layer_Failed;
  Store_Row(angle.Gamma, st.Gamma[slot][k]);
  Store_Row(angle.Surface_Velocity, st.Surface_Velocity[slot][k]);
  Store_Row(angle.Surface_Cp, st.Surface_Cp[slot][k]);
  Store_Row(angle.BL_Thickness, st.BL_Thickness[slot][k]);
}

engine::Section_Result Load_Section(const Airfoil_Store& st, int slot, int points) {
  engine::Section_Result section;
  section.Angles.reserve(static_cast<std::size_t>(st.Num_Alpha) + 1);
  for (int k = 0; k <= st.Num_Alpha; ++k) section.Angles.push_back(Load_Angle(st, slot, k, points));
  section.Zero_Lift_Angle = st.Zero_Lift_Angle[slot];
  section.No_Zero_Lift_Angle = st.No_Zero_Lift_Angle[slot];
  section.AC_Pitch_Coef = st.AC_Pitch_Coef[slot];
  section.AC_X = st.AC_X[slot];
  section.AC_Y = st.AC_Y[slot];
  return section;
}

void Store_Section(Airfoil_Store& st, int slot, const engine::Section_Result& section) {
  for (int k = 0; k <= section.Num_Alpha(); ++k) Store_Angle(st, slot, k, section.Angles[static_cast<std::size_t>(k)]);
  st.Zero_Lift_Angle[slot] = section.Zero_Lift_Angle;
  st.No_Zero_Lift_Angle[slot] = section.No_Zero_Lift_Angle;
  st.AC_Pitch_Coef[slot] = section.AC_Pitch_Coef;
  st.AC_X[slot] = section.AC_X;
  st.AC_Y[slot] = section.AC_Y;
}

void Store_Model(Airfoil_Store& st, int slot, const engine::Panel_Model& model) {
  if (model.Has_Panels) {
    Store_Geometry(model.Panel_Length, st.Panel_Length[slot]);
    Store_Geometry(model.Panel_Xc, st.Panel_Xc[slot]);
    Store_Geometry(model.Panel_Yc, st.Panel_Yc[slot]);
    Store_Geometry(model.Panel_Angle, st.Panel_Angle[slot]);
    Store_Geometry(model.Panel_Mid_Length, st.Panel_Mid_Length[slot]);
    Store_Geometry(model.Surface_X, st.Surface_X[slot]);
    Store_Geometry(model.Surface_Y, st.Surface_Y[slot]);
    Store_Geometry(model.Surface_Angle, st.Surface_Angle[slot]);
    Store_Geometry(model.Surface_Length, st.Surface_Length[slot]);
  }
  if (model.Has_Trailing_Edge) {
    st.Up_TE_Angle[slot] = model.Up_TE_Angle;
    st.Low_TE_Angle[slot] = model.Low_TE_Angle;
    st.TE_Extension[slot] = model.TE_Extension;
  }
  if (model.Has_Trips) {
    st.Lower_Trip_Length[slot] = model.Lower_Trip_Length;
    st.Upper_Trip_Length[slot] = model.Upper_Trip_Length;
  }
}

namespace {

// Keeps commands from starting while it lives.
class Busy_Window {
 public:
  explicit Busy_Window(App& app) : app_(app), was_busy_(app.win.Busy) { app_.win.Busy = true; }
  ~Busy_Window() { app_.win.Busy = was_busy_; }
  Busy_Window(const Busy_Window&) = delete;
  Busy_Window& operator=(const Busy_Window&) = delete;

 private:
  App& app_;
  bool was_busy_;
};

}  // namespace

bool Run_Analysis(App& app, const std::function<void()>& analysis) {
  if (app.win.Busy) {  // inside another analysis, which puts everything back on Cancel
    analysis();
    return true;
  }
  const auto store_before = std::make_unique<const Airfoil_Store>(app.st);
  const Main_Window_State window_before = app.win;
  try {
    const Busy_Window busy(app);
    analysis();
    return true;
  } catch (const Work_Cancelled&) {
    app.st = *store_before;
    app.win = window_before;
    app.win.Progress.Visible = false;
    Redraw_Or_Clear(app);
    return false;
  }
}

void Run_Engine(App& app, const std::function<void()>& engine_calls) {
  const Busy_Window busy(app);
  app.services.Run_Work(engine_calls);
}

Store_Run::Store_Run(App& app, std::vector<int> slots)
    : flight(Flight_Condition_Of(app.st)), run(*this), app_(app), slots_(std::move(slots)) {
  run.Error_Flag = app.st.Error_Flag;
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    const int slot = slots_[k];
    models[k] = engine::Panel_Model(Slot_Contour(app.st, slot));
    sections[k] = Load_Section(app.st, slot, app.st.Foil_Data_Count[slot]);
  }
}

void Store_Run::Sync() {
  Airfoil_Store& st = app_.st;
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    Store_Model(st, slots_[k], models[k]);
    Store_Section(st, slots_[k], sections[k]);
  }
  st.Error_Flag = run.Error_Flag;
  if (run.Mach) st.Mach = *run.Mach;
  run.Mach.reset();
}

void Store_Run::Failed(const engine::Engine_Error& error) {
  Sync();
  SaveAllParametersOnError(app_, error.routine, error.number);
  if (!error.panels) return;
  app_.st.Foil_Data_Count[Slot_Of(run.Section)] = 0;
  app_.st.Error_Flag = run.Error_Flag = true;
}

namespace {

const char* Critical_Mach_Where(engine::Flight_Point point) {
  switch (point) {
    case engine::Flight_Point::Maximum_Angle: return "Critical Mach exceeded at the maximum Angle of Attack.";
    case engine::Flight_Point::Minimum_Angle: return "Critical Mach exceeded at the minimum Angle of Attack.";
    case engine::Flight_Point::Maximum_Airspeed: return "Critical Mach exceeded at the maximum airspeed.";
    case engine::Flight_Point::Minimum_Airspeed: return "Critical Mach exceeded at the minimum airspeed.";
    case engine::Flight_Point::Between: break;
  }
  return "Critical Mach exceeded.";
}

const char* Phase_Caption(engine::Flight_Phase phase) {
  switch (phase) {
    case engine::Flight_Phase::Finding_Min_AoA: return "Finding Min AoA";
    case engine::Flight_Phase::Finding_Max_AoA: return "Finding Max AoA";
    case engine::Flight_Phase::Finding_Remainder: return "Finding Remainder";
    case engine::Flight_Phase::Finding_Root_Remainder: return "Finding Root Remainder";
    case engine::Flight_Phase::MAC: return "MAC";
    case engine::Flight_Phase::Tip: return "Tip";
  }
  return "";
}

}  // namespace

void Store_Run::Report(const engine::Event& event) {
  app_.services.On_Window_Thread([&] { Tell(event); });
}

void Store_Run::Tell(const engine::Event& event) {
  using Kind = engine::Event::Kind;
  Airfoil_Store& st = app_.st;
  const int slot = Slot_Of(event.section);
  const std::string& name = st.Airfoil_Name[slot];
  const double degrees = event.angle / st.Deg_To_Rad;
  switch (event.kind) {
    case Kind::Failure:
      // The state dump shows the store as the calculation left it.
      Sync();
      if (event.report == engine::Failure_Report::State_Dump) {
        SaveAllParametersOnError(app_, event.routine, event.number);
      } else {
        Show_Standard_Error(app_, event.number, event.routine);
      }
      break;
    case Kind::No_Solution:
      app_.services.Message(msg::No_Solution());
      st.Error_Flag = true;
      st.Foil_Data_Count[slot] = 0;
      break;
    case Kind::Boundary_Layer_Failed:
      app_.services.Message(msg::Boundary_Layer_Failed(name, degrees));
      break;
    case Kind::Mach_Capped:
      app_.services.Message(msg::Mach_Capped());
      break;
    case Kind::Critical_Mach: {
      const double previous = event.index > 0 ? st.AoA[slot][event.index - 1] / st.Deg_To_Rad : 0.0;
      app_.services.Message(msg::Critical_Mach(degrees, previous, event.index, name));
      break;
    }
    case Kind::Zero_Lift_Not_Found:
      app_.services.Message(msg::Zero_Lift_Not_Possible());
      break;
    case Kind::Aerodynamic_Center_Suspect:
      app_.services.Message(msg::Aerodynamic_Center_Suspect());
      break;
    case Kind::Aerodynamic_Center_Bypassed:
      app_.services.Message(msg::Aerodynamic_Center_Bypassed());
      break;
    case Kind::Critical_Mach_In_Flight:
      app_.services.Message(msg::Critical_Mach_Not_Calculated(Critical_Mach_Where(event.point), name, degrees));
      break;
  }
}

void Store_Run::Angle_Started(int index) {
  app_.services.On_Window_Thread([&] {
    Show_Progress(app_, caption, index + 1, app_.st.Num_Alpha + 1);
    app_.services.Yield();
  });
}

void Store_Run::Angle_Done(int index) {
  app_.services.On_Window_Thread([&] {
    Store_Angle(app_.st, slots_.front(), index, sections.front().Angles.at(static_cast<std::size_t>(index)));
  });
}

void Store_Run::Progress(engine::Flight_Phase phase, int step) {
  app_.services.On_Window_Thread([&] {
    Show_Progress(app_, Phase_Caption(phase), step, app_.st.Num_Alpha + 1);
    app_.services.Yield();
  });
}

}  // namespace corvane
