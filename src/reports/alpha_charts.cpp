// The alpha plot and the drag polar.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/errors.h"
#include "core/format.h"
#include "reports/chart_frame.h"
#include "reports/charts.h"
#include "reports/report_values.h"

namespace corvane {

namespace {

constexpr int Alpha_Color_Step = 80;
constexpr RGB Lift_Color{0, 0, 255};
constexpr RGB Pitch_Color{255, 0, 0};
constexpr RGB Drag_Color{0, 255, 0};
constexpr RGB Proposed_Angle_Color{204, 204, 204};

double Degrees(const Airfoil_Store& st, double radians) { return Divide(radians, st.Deg_To_Rad); }

// An angle whose boundary layer could not be computed has no coefficients: it is left out of
// the ranges and no curve runs through it.
bool Computed(const Airfoil_Store& st, int slot, int j) { return st.Angle_State[slot][j] == Angle_Status::Computed; }

std::vector<int> Computed_Angles(const Airfoil_Store& st, int slot) {
  std::vector<int> angles;
  for (int j = 0; j <= st.Num_Alpha; ++j) {
    if (Computed(st, slot, j)) angles.push_back(j);
  }
  return angles;
}

// A curve colour for slot i: every non-zero component reduced by i x step.
RGB Slot_Color(RGB color, int slot, int step) {
  const auto reduce = [&](int component) { return component == 0 ? 0 : std::max(0, component - slot * step); };
  return {reduce(color.Red), reduce(color.Green), reduce(color.Blue)};
}

RGB Polar_Color(int slot) { return {0, 85 * slot + 1, 0}; }

// The smallest and largest value of a result over the loaded slots and the whole sweep.
double Smallest(const Airfoil_Store& st, const Per_Slot<Per_Angle<double>>& values) {
  double low = std::numeric_limits<double>::infinity();
  for (const int s : Loaded_Slots(st)) {
    for (const int j : Computed_Angles(st, s)) low = std::min(low, values[s][j]);
  }
  return low;
}

double Largest(const Airfoil_Store& st, const Per_Slot<Per_Angle<double>>& values) {
  double high = -std::numeric_limits<double>::infinity();
  for (const int s : Loaded_Slots(st)) {
    for (const int j : Computed_Angles(st, s)) high = std::max(high, values[s][j]);
  }
  return high;
}

// One legend row: item k of the row centred at W (k + 1) / (n + 1), all on the current
// line; afterwards the current position is one text line lower.
void Legend_Row(Output_Surface& surface, const std::vector<int>& slots,
                const std::function<std::string(int)>& text, const std::function<RGB(int)>& color) {
  const double y = surface.Current_Y();
  const double n = static_cast<double>(slots.size());
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const std::string item = text(slots[k]);
    surface.Set_Fore_Color(color(slots[k]));
    surface.Set_Current_X(surface.Scale_Width() * (static_cast<double>(k) + 1) / (n + 1) -
                          surface.Text_Width(item) / 2);
    surface.Set_Current_Y(y);
    surface.Print(item);
  }
}

// Wing simulation: each airfoil's first and last Reynolds number.
void Reynolds_Range_Row(const Airfoil_Store& st, Output_Surface& surface, const std::vector<int>& slots) {
  Legend_Row(
      surface, slots,
      [&](int s) {
        return Format(st.Reynolds[s][0], "0.00e-00") + " - " + Format(st.Reynolds[s][st.Num_Alpha], "0.00e-00");
      },
      [](int) { return Black; });
}

// The heading lines under the legend: the Reynolds number, the surface conditions (both
// only in viscous mode) and the Mach number.
void Heading_Lines(App& app, Output_Surface& surface, bool viscous) {
  const Airfoil_Store& st = app.st;
  const int a = st.Airfoil;
  if (viscous && st.mnuConstantLift) {
    Print_Heading_Label(app,
                        "Constant Lift Reynolds Number: " + Format(st.Reynolds[0][0], "0.00e-00") + " to " +
                            Format(st.Reynolds[0][st.Num_Alpha], "0.00e-00"),
                        Black, surface);
  } else if (viscous && st.mnuReynoldsNumber) {
    Print_Heading_Label(app, "Reynolds Number: " + Format(st.Reynolds[a][0], "##,##0"), Black, surface);
  }
  const double lower = st.Lower_LaminarTurbulent_Transition;
  const double upper = st.Upper_LaminarTurbulent_Transition;
  if (viscous && (lower < 1 || upper < 1 || st.Roughness != 0)) {
    std::string line;
    if (st.Roughness != 0) line += "Roughness factor:" + Format(st.Roughness, "0.0") + "  ";
    if (lower < 1) line += "Lower transition:" + Format(lower, "0.00") + " x/c  ";
    if (upper < 1) line += "Upper transition:" + Format(upper, "0.00") + " x/c";
    Print_Heading_Label(app, line, Black, surface);
  }
  if (st.mnuKarmanTsien) Print_Heading_Label(app, Mach_Heading(st), Black, surface);
}

// The degree range of the alpha plot from the sweep's first and last angle: left -8, -4 or 0,
// right the first of 12, 16, ... 28 not below the last angle, else 32.
void Alpha_Degree_Range(Airfoil_Store& st, double first, double last) {
  st.Chart_Left = first >= 0 ? 0 : first >= -4 ? -4 : -8;
  st.Chart_Right = last > 28 ? 32 : last > 24 ? 28 : last > 20 ? 24 : last > 16 ? 20 : last > 12 ? 16 : 12;
}

// The pitch range: the lower bound the first step below the smallest pitching moment, the
// upper bound twice its size, so that zero lies at a third of the height.
void Alpha_Pitch_Range(Airfoil_Store& st) {
  const double pitch_min = Smallest(st, st.Pitch_Coef);
  st.Chart_Lower = pitch_min > -0.1    ? -0.1
                   : pitch_min > -0.2  ? -0.2
                   : pitch_min > -0.25 ? -0.25
                   : pitch_min > -0.4  ? -0.4
                   : pitch_min > -0.5  ? -0.5
                                       : -1;
  st.Chart_Upper = -2 * st.Chart_Lower;
}

// The drag range: the upper bound the first step above the largest drag, the lower bound
// half its size below zero.
void Alpha_Drag_Range(Airfoil_Store& st) {
  const double drag_max = Largest(st, st.Drag_Coef);
  st.Chart_Upper = drag_max < 0.02    ? 0.02
                   : drag_max < 0.025 ? 0.025
                   : drag_max < 0.04  ? 0.04
                   : drag_max < 0.05  ? 0.05
                   : drag_max < 0.08  ? 0.08
                   : drag_max < 0.1   ? 0.1
                                      : 0.2;
  st.Chart_Lower = -0.5 * st.Chart_Upper;
}

// The lift range of the alpha plot from the largest lift coefficient.
void Alpha_Lift_Range(Airfoil_Store& st, double largest_lift) {
  struct Step {
    double limit, upper;
  };
  static constexpr Step Steps[] = {{0.1, 1}, {0.12, 1.2}, {0.15, 1.5}, {0.2, 2}, {0.25, 2.5}, {0.3, 3}, {0.35, 3.5}};
  const double g = largest_lift / 10;
  st.Chart_Upper = 4;
  for (const Step& step : Steps) {
    if (g < step.limit) {
      st.Chart_Upper = step.upper;
      break;
    }
  }
  st.Chart_Lower = -st.Chart_Upper / 2;
}

// The vertical lines every 4 degrees with their numbers, and the lift numbers on the left at
// the bottom, the top, zero (the thick line) and half the top.
void Degree_And_Lift_Lines(App& app, Output_Surface& surface) {
  const Airfoil_Store& st = app.st;
  const int left = static_cast<int>(std::lround(st.Chart_Left));
  const int right = static_cast<int>(std::lround(st.Chart_Right));
  for (int a = left; a <= right; a += 4) Plot_Vertical_Grid_Line(app, Chart_U(st, a), a, Black, surface);
  for (const double value : {st.Chart_Lower, st.Chart_Upper, 0.0, st.Chart_Upper / 2}) {
    Plot_Horizontal_Grid_Line_Left(app, Chart_V(st, value), value, Black, surface);
  }
}

// The small chart's margins are narrow: on screen its numbers are made smaller, down to 6
// points, until the lift numbers fit left of the frame and the degree numbers under it.
void Fit_Number_Font(const Airfoil_Store& st, Output_Surface& surface) {
  if (surface.Is_Printer()) return;
  constexpr double Smallest_Font = 6;
  const double room_left = 0.1 * surface.Scale_Width();
  const double room_below = 0.05 * surface.Scale_Height();
  const auto too_big = [&] {
    const double widest = std::max(surface.Text_Width(Format(st.Chart_Lower, "#0.00")),
                                   surface.Text_Width(Format(st.Chart_Upper, "#0.00")));
    return 1.5 * widest > room_left || surface.Text_Height("0") > room_below;
  };
  while (surface.Font_Size() > Smallest_Font && too_big()) {
    surface.Set_Font_Size(std::max(Smallest_Font, surface.Font_Size() - 1));
  }
}

}  // namespace

std::string Mach_Heading(const Airfoil_Store& st) {
  const double a = Report_Speed_Of_Sound(st);
  const int s = st.Airfoil;
  const std::string first = Format(Divide(st.Free_Stream_Velocity[s][0], a), "0.000");
  if (st.mnuReynoldsNumber) return "Mach Number: " + first;
  return "Mach Number Range: " + first + " to " +
         Format(Divide(st.Free_Stream_Velocity[s][st.Num_Alpha], a), "0.000");
}

void Plot_VS_Alpha(App& app, const Per_Slot<Per_Angle<double>>& values, RGB color, int step,
                   Output_Surface& surface, int symbol_size) {
  Guarded(app, "Plot_VS_Alpha", [&] {
    const Airfoil_Store& st = app.st;
    const int last = st.Num_Alpha;
    for (const int i : Loaded_Slots(st)) {
      const RGB c = Slot_Color(color, i, step);
      const auto angle = [&](int j) { return Chart_Value(Degrees(st, st.AoA[i][j])); };
      const auto point = [&](int j) { return Chart_Point(st, angle(j), values[i][j], surface); };
      const auto in_range = [&](double a) { return a >= st.Chart_Left && a <= st.Chart_Right; };
      const auto drawn = [&](int j) {
        return Computed(st, i, j - 1) && Computed(st, i, j) && values[i][j - 1] >= st.Chart_Lower && values[i][j] <= st.Chart_Upper && in_range(angle(j - 1)) &&
               in_range(angle(j));
      };
      Frame_Point previous = point(0);
      for (int j = 1; j <= last; ++j) {
        const Frame_Point p = point(j);
        if (drawn(j)) {
          surface.Line(previous.X, previous.Y, p.X, p.Y, c);
          if (st.Display_Symbols) Draw_Symbol(surface, i, previous.X, previous.Y, symbol_size, c);
        }
        previous = p;
      }
      if (st.Display_Symbols && last >= 1 && drawn(last)) {
        Draw_Symbol(surface, i, previous.X, previous.Y, symbol_size, c);
      }
    }
  });
}

void GraphAlpha(App& app, Output_Surface& surface) {
  Guarded(app, "GraphAlpha", [&] {
    Airfoil_Store& st = app.st;
    const int symbol = Apply_Output_Target(st, surface);
    const std::vector<int> slots = Loaded_Slots(st);
    if (slots.empty()) return;
    const bool viscous = st.mnuViscous;

    // Degrees across.
    double first = std::numeric_limits<double>::infinity();
    double last = -std::numeric_limits<double>::infinity();
    for (const int s : slots) {
      first = std::min(first, Chart_Value(Degrees(st, st.AoA[s][0])));
      last = std::max(last, Chart_Value(Degrees(st, st.AoA[s][st.Num_Alpha])));
    }
    Alpha_Degree_Range(st, first, last);

    // Pitching moment, with the right-axis numbers of the lower third.
    Alpha_Pitch_Range(st);
    Plot_VS_Alpha(app, st.Pitch_Coef, Pitch_Color, Alpha_Color_Step, surface, symbol);
    for (int k = 0; k <= 5; ++k) {
      const double value = st.Chart_Lower * (1 - k / 5.0);
      Plot_Horizontal_Grid_Line_Right(app, Chart_V(st, value), value, Black, surface);
    }

    if (viscous) {
      // Drag, with the right-axis numbers of the upper two thirds.
      Alpha_Drag_Range(st);
      Plot_VS_Alpha(app, st.Drag_Coef, Drag_Color, Alpha_Color_Step, surface, symbol);
      for (int k = 0; k <= 10; ++k) {
        const double value = st.Chart_Upper * k / 10.0;
        Plot_Horizontal_Grid_Line_Right(app, Chart_V(st, value), value, Black, surface);
      }
    } else {
      // The same sixteen evenly spaced lines without the drag numbers.
      for (int k = 1; k <= 10; ++k) {
        Plot_Horizontal_Grid_Line(app, Chart_V(st, -k * st.Chart_Lower / 5), Black, surface);
      }
    }

    // Lift.
    Alpha_Lift_Range(st, Largest(st, st.Lift_Coef));
    Plot_VS_Alpha(app, st.Lift_Coef, Lift_Color, Alpha_Color_Step, surface, symbol);

    Degree_And_Lift_Lines(app, surface);

    // Legend rows, then the heading lines.
    surface.Set_Current_Y(0.1 * surface.Text_Height("A"));
    Legend_Row(surface, slots, [&](int s) { return st.Airfoil_Name[s]; }, [](int) { return Black; });
    Legend_Row(surface, slots, [](int) { return std::string("Coefficient of Lift"); },
               [](int s) { return Slot_Color(Lift_Color, s, Alpha_Color_Step); });
    if (viscous) {
      Legend_Row(surface, slots, [](int) { return std::string("Drag Coefficient"); },
                 [](int s) { return Slot_Color(Drag_Color, s, Alpha_Color_Step); });
    }
    Legend_Row(surface, slots, [](int) { return std::string("Pitch Coefficient"); },
               [](int s) { return Slot_Color(Pitch_Color, s, Alpha_Color_Step); });
    if (st.mnuWing) Reynolds_Range_Row(st, surface, slots);
    Heading_Lines(app, surface, viscous);
    surface.Set_Fore_Color(Black);
  });
}

void GraphAlphaRange(App& app, const std::vector<double>& angles, Output_Surface& surface) {
  Guarded(app, "GraphAlphaRange", [&] {
    Airfoil_Store& st = app.st;
    const int symbol = Apply_Output_Target(st, surface);
    if (angles.empty()) return;
    Alpha_Degree_Range(st, Chart_Value(angles.front()), Chart_Value(angles.back()));

    // The proposed angles, under the curves: from the lift's zero line up to 8/5 of the
    // size of its lower bound.
    Alpha_Lift_Range(st, Largest(st, st.Lift_Coef));
    Fit_Number_Font(st, surface);
    const double top = -1.6 * st.Chart_Lower;
    for (const double angle : angles) {
      const double a = Chart_Value(angle);
      if (a < st.Chart_Left || a > st.Chart_Right) continue;
      const Frame_Point bottom_end = Chart_Point(st, a, 0, surface);
      const Frame_Point top_end = Chart_Point(st, a, top, surface);
      surface.Line(bottom_end.X, bottom_end.Y, top_end.X, top_end.Y, Proposed_Angle_Color);
    }

    // Pitching moment, its lines from the lower bound up to zero.
    Alpha_Pitch_Range(st);
    Plot_VS_Alpha(app, st.Pitch_Coef, Pitch_Color, Alpha_Color_Step, surface, symbol);
    for (int k = 0; k <= 5; ++k) {
      Plot_Horizontal_Grid_Line(app, Chart_V(st, st.Chart_Lower * (1 - k / 5.0)), Black, surface);
    }

    // Drag, its lines from zero up to the upper bound.
    if (st.mnuViscous) {
      Alpha_Drag_Range(st);
      Plot_VS_Alpha(app, st.Drag_Coef, Drag_Color, Alpha_Color_Step, surface, symbol);
      for (int k = 0; k <= 10; ++k) {
        Plot_Horizontal_Grid_Line(app, Chart_V(st, st.Chart_Upper * k / 10.0), Black, surface);
      }
    }

    Alpha_Lift_Range(st, Largest(st, st.Lift_Coef));
    Plot_VS_Alpha(app, st.Lift_Coef, Lift_Color, Alpha_Color_Step, surface, symbol);
    Degree_And_Lift_Lines(app, surface);
    surface.Set_Fore_Color(Black);
  });
}

void GraphPolar(App& app, Output_Surface& surface, int symbol_size) {
  Guarded(app, "GraphPolar", [&] {
    Airfoil_Store& st = app.st;
    Apply_Output_Target(st, surface);
    const std::vector<int> slots = Loaded_Slots(st);
    if (slots.empty()) return;
    // Each airfoil's curve runs through the angles whose coefficients were computed; an
    // airfoil with none has no curve.
    std::vector<int> drawn_slots;
    Per_Slot<std::vector<int>> angles{};
    for (const int s : slots) {
      angles[s] = Computed_Angles(st, s);
      if (!angles[s].empty()) drawn_slots.push_back(s);
    }

    // Lift up the side, a whole number of 0.4 steps. Each airfoil's own largest lift ends
    // its drag search and its curve.
    Per_Slot<double> lift_max{};
    double lift_top = 0;
    for (const int s : drawn_slots) {
      lift_max[s] = st.Lift_Coef[s][angles[s].front()];
      for (const int j : angles[s]) lift_max[s] = std::max(lift_max[s], st.Lift_Coef[s][j]);
      lift_top = std::max(lift_top, lift_max[s]);
    }
    const double lift_min = Smallest(st, st.Lift_Coef);
    st.Chart_Lower = lift_min > 0      ? 0
                     : lift_min > -0.4 ? -0.4
                     : lift_min > -0.8 ? -0.8
                     : lift_min > -1.2 ? -1.2
                                       : -1.6;
    st.Chart_Upper = Chart_Int((lift_top + 0.1) * 10) / 10;
    st.Chart_Upper = Chart_Value(st.Chart_Lower + Chart_Int((st.Chart_Upper - st.Chart_Lower + 0.399) / 0.4) * 0.4);

    // Drag across, up to each airfoil's maximum lift, a whole number of 0.004 steps.
    Per_Slot<double> drag_max{};
    double drag_low =
        drawn_slots.empty() ? 0 : st.Drag_Coef[drawn_slots.front()][angles[drawn_slots.front()].front()];
    double drag_top = 0;
    for (const int s : drawn_slots) {
      const std::vector<int>& a = angles[s];
      const int last = static_cast<int>(a.size()) - 1;
      const int end = std::max(1, last - 1);
      drag_max[s] = st.Drag_Coef[s][a[static_cast<std::size_t>(std::min(1, last))]];
      for (int p = 1; p <= end && p <= last; ++p) {
        const int j = a[static_cast<std::size_t>(p)];
        drag_max[s] = std::max(drag_max[s], st.Drag_Coef[s][j]);
        drag_low = std::min(drag_low, st.Drag_Coef[s][j]);
        if (st.Lift_Coef[s][j] == lift_max[s]) break;
      }
      drag_top = std::max(drag_top, drag_max[s]);
    }
    st.Chart_Left = Chart_Int((drag_low - 0.001) * 1000) / 1000;
    st.Chart_Right = Chart_Int((drag_top + 0.001) * 1000) / 1000;
    st.Chart_Right =
        Chart_Value(st.Chart_Left + Chart_Int((st.Chart_Right - st.Chart_Left + 0.00399) / 0.004) * 0.004);

    surface.Set_Draw_Width(Parameter_Width(st, surface));
    for (const int s : drawn_slots) {
      const RGB c = Polar_Color(s);
      const std::vector<int>& a = angles[s];
      const int last = static_cast<int>(a.size()) - 1;
      const auto lift = [&](int k) { return st.Lift_Coef[s][a[static_cast<std::size_t>(k)]]; };
      const auto drag = [&](int k) { return st.Drag_Coef[s][a[static_cast<std::size_t>(k)]]; };
      const auto point = [&](int k) { return Chart_Point(st, drag(k), lift(k), surface); };
      // Lift falling at the start of the sweep is skipped.
      int j = 0;
      while (j < last && lift(j) > lift(j + 1)) ++j;
      Frame_Point p = point(j);
      while (j < last) {
        ++j;
        const Frame_Point q = point(j);
        if (drag(j) <= drag_max[s]) {
          surface.Line(p.X, p.Y, q.X, q.Y, c);
          if (st.Display_Symbols) {
            Draw_Symbol(surface, s, p.X, p.Y, symbol_size, c);
            Draw_Symbol(surface, s, q.X, q.Y, symbol_size, c);
          }
        }
        p = q;
        if (lift(j) >= lift_max[s]) break;  // the polar ends at maximum lift
      }
    }
    surface.Set_Draw_Width(Parameter_Width(st, surface));

    const double drag_step = st.Chart_Right > 0.1 ? 0.008 : 0.004;
    for (int k = 0;; ++k) {
      const double d = Chart_Value(st.Chart_Left + k * drag_step);
      if (!(d < st.Chart_Right + drag_step - 1e-9)) break;
      Plot_Vertical_Grid_Line(app, Chart_U(st, d), d, Black, surface);
    }
    for (int k = 0;; ++k) {
      const double c = Chart_Value(st.Chart_Lower + k * 0.4);
      if (c > st.Chart_Upper + 1e-9) break;
      Plot_Horizontal_Grid_Line_Left(app, Chart_V(st, c), c, Black, surface);
    }

    surface.Set_Current_Y(surface.Text_Height("A"));
    Legend_Row(surface, slots, [&](int s) { return st.Airfoil_Name[s]; }, Polar_Color);
    surface.Set_Fore_Color(Black);
    if (st.mnuWing) Reynolds_Range_Row(st, surface, slots);
    Heading_Lines(app, surface, true);
    surface.Set_Fore_Color(Black);
  });
}

void Draw_Chart(App& app, Chart_Kind kind, Output_Surface& surface) {
  switch (kind) {
    case Chart_Kind::Alpha_Plot: GraphAlpha(app, surface); break;
    case Chart_Kind::Drag_Polar: GraphPolar(app, surface, Symbol_Size(app.st, surface)); break;
    case Chart_Kind::Velocity: GraphVelocity(app, surface); break;
  }
}

std::string Chart_Image_Name(const Airfoil_Store& st, Chart_Kind kind) {
  switch (kind) {
    case Chart_Kind::Alpha_Plot: return Proposed_Results_Name(st, " vs Alpha.bmp");
    case Chart_Kind::Drag_Polar: return Proposed_Results_Name(st, " Drag Polar.bmp");
    case Chart_Kind::Velocity: break;
  }
  return st.Airfoil_Name[st.Airfoil] + " Velocity vs Airfoil.bmp";
}

}  // namespace corvane
