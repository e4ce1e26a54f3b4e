/*
 * Holds the steps the flight modes share. One angle is evaluated through the inviscid, viscous and
 * optional compressibility solutions, and an angle's Reynolds number is kept in step with its
 * speed. Angles left uncorrected are reported, and the same speed and chord bookkeeping is done on
 * the airfoil store.
 */
#include "viscous/flight_modes.h"

#include "analysis/compressibility.h"
#include "analysis/inviscid.h"
#include "viscous/atmosphere.h"
#include "viscous/viscous.h"

namespace corvane {

namespace engine {

bool Evaluate_Angle(const Panel_Model& model, const Flight_Condition& flight, Section_Result& section, int k,
                    Run_Context& run) {
  Angle_Result& angle = section.Angles.at(static_cast<std::size_t>(k));
  if (Inviscid(model, angle, run) != Solution::Solved) Raise(err::Invalid_Argument);
  Viscous(model, flight, angle, run);
  bool critical = false;
  // Without compressibility the angle is never reported as critical.
  if (flight.Compressibility) critical = Karman_Tsien_Correction(model.N(), flight.Altitude, section, k, run);
  return critical;
}

void Set_Speed(Angle_Result& angle, double speed, double chord, const Flight_Condition& flight) {
  angle.Speed = speed;
  angle.Reynolds = Reynolds_From_Speed(speed, flight.Density, chord, flight.Viscosity);
}

void Critical_Mach_In_Flight(Section_Result& section, int k, Flight_Point point, Run_Context& run) {
  Angle_Result& angle = section.Angles.at(static_cast<std::size_t>(k));
  Event event;
  event.kind = Event::Kind::Critical_Mach_In_Flight;
  event.index = k;
  event.angle = angle.AoA;
  event.point = point;
  run.Report(event);
  angle.No_Compressibility = true;
}

}  // namespace engine

void Set_Speed(Airfoil_Store& st, int L, int K, double speed) {
  st.Free_Stream_Velocity[L][K] = speed;
  st.Reynolds[L][K] = Reynolds_From_Speed(speed, st.Density, st.Chord[L], st.Viscosity);
}

void Set_Chord(Airfoil_Store& st, int L, double chord) {
  const double old = st.Chord[L];
  // An old chord of 0 gives no scale, so the coordinates are left as they are; for example, a
  // chord of 2 changed to 3 scales every point by 1.5.
  if (old != 0 && old != chord) {
    const double factor = chord / old;
    for (int k = 1; k <= st.Foil_Data_Count[L]; ++k) {
      st.Foil_X[L][k] *= factor;
      st.Foil_Y[L][k] *= factor;
    }
    for (int k = 1; k <= st.Undeflected_Count[L]; ++k) {
      st.Undeflected_X[L][k] *= factor;
      st.Undeflected_Y[L][k] *= factor;
    }
  }
  st.Chord[L] = chord;
}

}  // namespace corvane
