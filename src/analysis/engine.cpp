#include "analysis/engine.h"

namespace corvane::engine {

Contour Contour_From_Chord_Fractions(std::span<const double> x, std::span<const double> y, double chord) {
  if (x.size() != y.size()) Raise(err::Invalid_Argument);
  const int n = static_cast<int>(x.size());
  Contour contour;
  contour.X = Array(n);
  contour.Y = Array(n);
  contour.Chord = chord;
  for (int k = 1; k <= n; ++k) {
    contour.X[k] = (x[static_cast<std::size_t>(k - 1)] - 0.5) * chord;
    contour.Y[k] = y[static_cast<std::size_t>(k - 1)] * chord;
  }
  return contour;
}

Angle_Result Angle_Result::For_Points(int points) {
  Angle_Result r;
  r.Gamma = Array(points);
  r.Surface_Velocity = Array(2 * points - 1);
  r.Surface_Cp = Array(2 * points - 1);
  r.BL_Thickness = Array(2 * points - 1);
  return r;
}

Section_Result Section_Result::For_Points(int points, int num_alpha) {
  Section_Result s;
  s.Angles.assign(static_cast<std::size_t>(num_alpha < 0 ? 0 : num_alpha + 1), Angle_Result::For_Points(points));
  return s;
}

void Section_Result::Clear_Results() {
  for (Angle_Result& angle : Angles) {
    angle.Lift = 0;
    angle.Drag = 0;
    angle.Up_Sep_Len = 0;
    angle.Low_Sep_Len = 0;
    angle.Up_Tran_Len = 0;
    angle.Low_Tran_Len = 0;
    angle.No_Compressibility = false;
    angle.Outcome = Angle_Outcome::Computed;
    angle.Surface_Cp.Fill(0);
    angle.Surface_Velocity.Fill(0);
  }
}

void Observer::Report(const Event&) {}
void Observer::Angle_Started(int) {}
void Observer::Angle_Done(int) {}
void Observer::Progress(Flight_Phase, int) {}

void Run_Context::Report(Event event) {
  event.section = Section;
  observer_.Report(event);
}

void Run_Context::Failed(const char* routine, const std::exception& e, Failure_Report report) {
  Event event;
  event.kind = Event::Kind::Failure;
  event.routine = routine;
  event.number = Error_Number(e);
  event.report = report;
  Report(event);
}

Engine_Error::Engine_Error(const char* routine_, const std::exception& cause, bool panels_)
    : Runtime_Error(Error_Number(cause), cause.what()), routine(routine_), panels(panels_) {}

}  // namespace corvane::engine
