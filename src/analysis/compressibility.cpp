#include "analysis/compressibility.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "viscous/atmosphere.h"

namespace corvane::engine {

double Mach_Number(double velocity, double altitude) {
  return Divide(velocity, Speed_Of_Sound(Atmosphere_Temperature(altitude)));
}

bool Karman_Tsien_Correction(int points, double altitude, Section_Result& section, int index, Run_Context& run) {
  bool critical = false;
  run.Step("Calculate_Karman_Tsien_Compressibility", [&] {
    Angle_Result& angle = section.Angles.at(static_cast<std::size_t>(index));
    constexpr double half_gamma_less_one = (1.4 - 1) / 2;  // 0.19999999999999996
    constexpr double exponent = 1.4 / (1.4 - 1);           // 3.5000000000000004
    const double v_inf = angle.Speed;
    double M = Mach_Number(v_inf, altitude);
    run.Mach = M;
    if (M >= 0.9) {
      M = 0.9;
      run.Mach = M;
      section.Mach_Capped = true;
      if (index == 0) {
        Event event;
        event.kind = Event::Kind::Mach_Capped;
        run.Report(event);
      }
    }
    const double lambda = M * M / std::pow(1 + std::sqrt(1 - M * M), 2);
    const int stations = 2 * points - 1;
    std::vector<double> B(static_cast<std::size_t>(std::max(stations, 0)) + 1, 0.0);
    for (int i = 1; i <= stations; ++i) {
      double q = Divide(angle.Surface_Velocity[i], v_inf);
      if (q == 1) q = 1.00001;
      const double qc = Divide(q * (1 - lambda), 1 - lambda * q * q);
      B[static_cast<std::size_t>(i)] = 1 + half_gamma_less_one * M * M * (1 - qc * qc);
      if (B[static_cast<std::size_t>(i)] < 0) {
        critical = true;
        return;
      }
    }
    auto& Cp = angle.Surface_Cp;
    for (int i = 1; i <= stations; ++i) {
      Cp[i] = Checked(Divide(2, 1.4 * M * M) * (std::pow(B[static_cast<std::size_t>(i)], exponent) - 1));
    }
    const double factor = std::sqrt(1 - M * M);
    angle.Lift /= factor;
    angle.Pitch /= factor;
    angle.Drag /= factor;
  });
  return critical;
}

}  // namespace corvane::engine
