#include "analysis/sweep.h"

#include "analysis/compressibility.h"
#include "analysis/inviscid.h"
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

}  // namespace

void Analyse_Sweep(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section,
                   Run_Context& run) {
  const int top = section.Num_Alpha();
  section.Stopped_At = -1;
  section.Critical_Mach_Index = -1;
  section.Mach_Capped = false;
  for (int i = 0; i <= top; ++i) {
    run.observer().Angle_Started(i);
    Angle_Result& angle = section.Angles[static_cast<std::size_t>(i)];
    angle.No_Compressibility = false;
    const Solution solution = Inviscid(model, angle, run);
    const bool stop = solution != Solution::Solved || run.Error_Flag;
    if (!stop && flight.Viscous) Viscous(model, flight, angle, run);
    run.observer().Angle_Done(i);
    if (stop) {
      section.Stopped_At = i;
      return;
    }
  }
  if (flight.Compressibility && flight.Viscous) Compressibility_Sweep(model, flight, section, run);
  Calculated_Zero_Lift(model, section, run);
  Aerodynamic_Center(model, flight, section, run);
  for (int i = 0; i <= top; ++i) Lift_Pitch_Correction(model, section, i, run);
}

Analysis Analyse(const Contour& contour, const Flight_Condition& flight, std::span<const Angle_Input> angles,
                 Observer& observer) {
  Analysis analysis{Panel_Model(contour), Section_Result::For_Points(contour.Count(), static_cast<int>(angles.size()) - 1)};
  for (std::size_t i = 0; i < angles.size(); ++i) {
    Angle_Result& angle = analysis.Section.Angles[i];
    angle.AoA = angles[i].AoA;
    angle.Speed = angles[i].Speed;
    angle.Reynolds = angles[i].Reynolds;
  }
  Run_Context run(observer);
  Prepare_Section(analysis.Model, flight, run);
  Analyse_Sweep(analysis.Model, flight, analysis.Section, run);
  return analysis;
}

}  // namespace corvane::engine
