#include "analysis/sweep.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/compressibility.h"
#include "analysis/inviscid.h"
#include "core/in_order.h"
#include "viscous/viscous.h"

namespace corvane::engine {

namespace {

// Corrects the angles in order until the critical Mach number is passed; that angle and every
// higher one stay uncorrected.
void Compressibility_Sweep(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section,
                           Run_Context& run) {
  const int top = section.Num_Alpha();
  for (int i = 0; i <= top; ++i) {
    if (!Karman_Tsien_Correction(model.N(), flight.Altitude, section, i, run)) continue;
    section.Critical_Mach_Index = i;
    Event event;
    event.kind = Event::Kind::Critical_Mach;
    event.index = i;
    event.angle = section.Angles[static_cast<std::size_t>(i)].AoA;
    run.Report(event);
    for (int k = i; k <= top; ++k) section.Angles[static_cast<std::size_t>(k)].No_Compressibility = true;
    return;
  }
}

// One angle of the sweep: the inviscid solution and, with Viscous, the boundary layers,
// unless the sweep stops at this angle. True when it does.
bool Sweep_Angle(const Panel_Model& model, const Flight_Condition& flight, Angle_Result& angle, Run_Context& run) {
  angle.No_Compressibility = false;
  const Solution solution = Inviscid(model, angle, run);
  const bool stop = solution != Solution::Solved || run.Error_Flag;
  if (!stop && flight.Viscous) Viscous(model, flight, angle, run);
  return stop;
}

// The angles from `first` on, one after the other. False when the sweep stopped.
bool Sweep_In_Order(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section,
                    Run_Context& run, int first) {
  for (int i = first; i <= section.Num_Alpha(); ++i) {
    run.observer().Angle_Started(i);
    const bool stop = Sweep_Angle(model, flight, section.Angles[static_cast<std::size_t>(i)], run);
    run.observer().Angle_Done(i);
    if (stop) {
      section.Stopped_At = i;
      return false;
    }
  }
  return true;
}

// An angle worked out ahead on a thread of its own, with what it told.
struct Angle_Ahead {
  Angle_Result angle;
  Event_List told;
  bool stop = false;
  bool error_flag = false;  // as the angle left it
  bool failed = false;      // a run-time failure: the angle is worked again in order
};

// The angles worked out on `threads` threads at once and taken in order on the calling thread,
// where the observer is told what each angle told. An angle that starts with Error_Flag set
// (the previous one left it), or that met a run-time failure, is worked again in order with
// every angle after it: the failure is then told with the results as they stood when it
// happened. False when the sweep stopped.
bool Sweep_On_Threads(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section,
                      Run_Context& run, int threads) {
  std::vector<Angle_Ahead> ahead(section.Angles.size());
  for (std::size_t i = 0; i < ahead.size(); ++i) ahead[i].angle = section.Angles[i];
  int again_from = -1;
  bool stopped = false;
  Run_In_Order(
      static_cast<int>(ahead.size()), threads,
      [&](int i) {
        Angle_Ahead& a = ahead[static_cast<std::size_t>(i)];
        try {
          Run_Context own(a.told);
          own.Section = run.Section;
          a.stop = Sweep_Angle(model, flight, a.angle, own);
          a.error_flag = own.Error_Flag;
          a.failed = std::any_of(a.told.Events.begin(), a.told.Events.end(),
                                 [](const Event& event) { return event.kind == Event::Kind::Failure; });
        } catch (...) {
          a.failed = true;
        }
      },
      [&](int i) {
        Angle_Ahead& a = ahead[static_cast<std::size_t>(i)];
        if (run.Error_Flag || a.failed) {
          again_from = i;
          return false;
        }
        run.observer().Angle_Started(i);
        section.Angles[static_cast<std::size_t>(i)] = std::move(a.angle);
        for (const Event& event : a.told.Events) run.observer().Report(event);
        run.Error_Flag = a.error_flag;
        run.observer().Angle_Done(i);
        if (a.stop) {
          section.Stopped_At = i;
          stopped = true;
        }
        return !stopped;
      });
  if (again_from >= 0) return Sweep_In_Order(model, flight, section, run, again_from);
  return !stopped;
}

}  // namespace

void Analyse_Sweep(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section,
                   Run_Context& run) {
  const int top = section.Num_Alpha();
  section.Stopped_At = -1;
  section.Critical_Mach_Index = -1;
  section.Mach_Capped = false;
  // An inviscid angle is over before a thread would have started: only boundary layers pay.
  const int threads = flight.Viscous ? Thread_Count(run.Threads, top + 1) : 1;
  const bool through = threads > 1 ? Sweep_On_Threads(model, flight, section, run, threads)
                                   : Sweep_In_Order(model, flight, section, run, 0);
  if (!through) return;
  if (flight.Compressibility && flight.Viscous) Compressibility_Sweep(model, flight, section, run);
  Calculated_Zero_Lift(model, section, run);
  Aerodynamic_Center(model, flight, section, run);
  for (int i = 0; i <= top; ++i) Lift_Pitch_Correction(model, section, i, run);
}

Analysis Analyse(const Contour& contour, const Flight_Condition& flight, std::span<const Angle_Input> angles,
                 Observer& observer, int threads) {
  Analysis analysis{Panel_Model(contour), Section_Result::For_Points(contour.Count(), static_cast<int>(angles.size()) - 1)};
  for (std::size_t i = 0; i < angles.size(); ++i) {
    Angle_Result& angle = analysis.Section.Angles[i];
    angle.AoA = angles[i].AoA;
    angle.Speed = angles[i].Speed;
    angle.Reynolds = angles[i].Reynolds;
  }
  Run_Context run(observer);
  run.Threads = threads;
  Prepare_Section(analysis.Model, flight, run);
  Analyse_Sweep(analysis.Model, flight, analysis.Section, run);
  return analysis;
}

}  // namespace corvane::engine
