#include "display/main_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/spline.h"
#include "core/errors.h"
#include "core/output_surface.h"
#include "core/view_geometry.h"
#include "display/airfoil_draw.h"
#include "display/distribution_views.h"
#include "display/header.h"

namespace corvane {

namespace {

// Limits of the scales that the display-scale bar sets.
constexpr double Boundary_Scale_Low = 1, Boundary_Scale_High = 3;
constexpr double Cp_Surface_Scale_Low = 1, Cp_Surface_Scale_High = 200;
constexpr double Gamma_Scale_Low = 0.00155, Gamma_Scale_High = 3.07691;

// The bar position that shows the ticked view's scale, within the bar's range.
int Scale_Bar_Position(const Airfoil_Store& st, const Scroll_Bar_State& bar) {
  double position = 0;
  switch (Ticked_View(st)) {
    case Main_View::Velocity: position = (st.Velocity_Scale - 0.2) * 1000; break;
    case Main_View::Pressure_Chord: position = (st.Cp_Chord_Scale - 0.2) * 1000; break;
    case Main_View::Boundary_Layer: position = (st.Boundary_Scale - 1) * 1000; break;
    case Main_View::Pressure_Surface: position = 2000 - 10 * st.Cp_Surface_Scale; break;
    case Main_View::Gamma: position = 2000 - 650 * st.Gamma_Scale; break;
  }
  position = std::clamp(Checked(position), static_cast<double>(bar.Min), static_cast<double>(std::max(bar.Min, bar.Max)));
  return static_cast<int>(std::lround(position));
}

void Draw_View(App& app, Main_View view, Output_Surface& output) {
  switch (view) {
    case Main_View::Velocity: Velocity_Draw(app, output); break;
    case Main_View::Pressure_Chord: pressure_Draw2(app, output); break;
    case Main_View::Boundary_Layer: Boundary_Draw(app, output); break;
    case Main_View::Pressure_Surface: Pressure_Draw(app, output); break;
    case Main_View::Gamma: Gamma_Draw(app, output); break;
  }
}

// A curve point kept inside the picture.
double Held(double y, double h) {
  if (y > h - 1) y = h - 1;
  if (y < 1) y = 1;
  return y;
}

}  // namespace

void Display(App& app) {
  Guarded(app, "Display", [&] {
    Airfoil_Store& st = app.st;
    Output_Surface& picture = app.picture;
    picture.Set_Font_Size(st.Screen_Font_Size);
    Display_Header(app, picture);
    const Main_View view = Ticked_View(st);
    // Only the bar's state moves: the window shows it without calling the bar's handler.
    app.win.Scale_Adjust_Bar.Value = Scale_Bar_Position(st, app.win.Scale_Adjust_Bar);
    const View_Layout layout = Screen_Layout(st, view, picture.Scale_Width(), picture.Scale_Height());
    Apply_Layout(st, layout);
    Draw_View(app, view, picture);
    Airfoil_Draw(app, layout.turned ? st.Display_AoA : 0, picture);
    if (st.Segment_Select_Mode && view == Main_View::Velocity) Segment_Draw(app);
  });
}

void Redraw_Or_Clear(App& app) {
  if (app.st.Current_Filled()) {
    Display(app);
  } else {
    Clear_Main_View(app);
  }
}

void Clear_Main_View(App& app) { app.picture.Clear(); }

void Max_Display(App& app) {
  Guarded(app, "Max_Display", [&] {
    Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const int n = st.Foil_Data_Count[slot];
    double cp_max = -9999, cp_min = 9999;
    double gamma_max = -9999, gamma_min = 9999;
    for (int i = 0; i <= st.Num_Alpha; ++i) {
      for (int k = 1; k <= 2 * n - 1; ++k) {
        cp_max = std::max(cp_max, st.Surface_Cp[slot][i][k]);
        cp_min = std::min(cp_min, st.Surface_Cp[slot][i][k]);
      }
      for (int k = 1; k <= n; ++k) {
        gamma_max = std::max(gamma_max, st.Gamma[slot][i][k]);
        gamma_min = std::min(gamma_min, st.Gamma[slot][i][k]);
      }
    }
    st.Cp_Max = cp_max;
    st.Cp_Min = cp_min;
    st.Gamma_Max = gamma_max;
    st.Gamma_Min = gamma_min;
    // The largest value draws a vector half a chord long. A distribution that is zero
    // everywhere gets the lowest scale the bar offers instead of a divisor of zero.
    const double cp_scale = std::min(2 * std::max(std::fabs(cp_max), std::fabs(cp_min)), 199.9);
    const double gamma_scale = std::min(2 * std::max(std::fabs(gamma_max), std::fabs(gamma_min)), 3.076);
    st.Cp_Surface_Scale = cp_scale > 0 ? cp_scale : Cp_Surface_Scale_Low;
    st.Gamma_Scale = gamma_scale > 0 ? gamma_scale : Gamma_Scale_Low;
    st.Velocity_Scale = 1;
    st.Boundary_Scale = 1;
    st.Cp_Chord_Scale = 0.5;
  });
}

void Rescale_Alpha_Adjust_Bar(App& app) {
  Guarded(app, "Rescale_Alpha_Adjust_Bar", [&] {
    Airfoil_Store& st = app.st;
    int bottom = 0;
    int top = 0;
    double lowest = 20 * st.Deg_To_Rad;
    double highest = -20 * st.Deg_To_Rad;
    for (int s = 0; s < Slot_Count; ++s) {
      if (!st.Slot_Filled(s)) continue;
      if (st.AoA[s][0] < lowest) {
        lowest = st.AoA[s][0];
        bottom = s;
      }
      if (st.AoA[s][st.Num_Alpha] > highest) {
        highest = st.AoA[s][st.Num_Alpha];
        top = s;
      }
    }
    const double span = Checked(100 * (st.AoA[top][st.Num_Alpha] - st.AoA[bottom][0]) / st.Deg_To_Rad);
    const int max = std::max(0, static_cast<int>(std::lround(std::min(span, 1e9))));
    st.Alpha_Bar_Busy = true;
    app.win.Alpha_Adjust_Bar.Max = max;
    app.win.Alpha_Adjust_Bar.Value = max;
    st.Display_AoA = st.AoA[top][st.Num_Alpha] - max / 100.0 * st.Deg_To_Rad;
    st.Alpha_Bar_Busy = false;
  });
}

void Scale_Adjust_Bar_Change(App& app, int position) {
  Guarded(app, "Scale_Adjust_Bar", [&] {
    Airfoil_Store& st = app.st;
    const double p = position;
    switch (Ticked_View(st)) {
      case Main_View::Velocity:
        st.Velocity_Scale = 0.2 + p / 1000;
        break;
      case Main_View::Pressure_Chord:
        st.Cp_Chord_Scale = 0.2 + p / 1000;
        break;
      case Main_View::Boundary_Layer:
        st.Boundary_Scale = std::clamp(1 + p / 1000, Boundary_Scale_Low, Boundary_Scale_High);
        break;
      case Main_View::Pressure_Surface:
        st.Cp_Surface_Scale = std::clamp((2000 - p) / 10, Cp_Surface_Scale_Low, Cp_Surface_Scale_High);
        break;
      case Main_View::Gamma:
        st.Gamma_Scale = std::clamp((2000 - p) / 650, Gamma_Scale_Low, Gamma_Scale_High);
        break;
    }
    app.win.Scale_Adjust_Bar.Value = Scale_Bar_Position(st, app.win.Scale_Adjust_Bar);
    if (st.Current_Filled()) Display(app);
  });
}

void Alpha_Adjust_Bar_Change(App& app, int position) {
  Guarded(app, "Alpha_Adjust_Bar_Change", [&] {
    Airfoil_Store& st = app.st;
    app.win.Alpha_Adjust_Bar.Value = position;
    // Positions count down from the highest last angle of the loaded slots.
    int top = 0;
    double highest = -20 * st.Deg_To_Rad;
    for (int s = 0; s < Slot_Count; ++s) {
      if (st.Slot_Filled(s) && st.AoA[s][st.Num_Alpha] > highest) {
        highest = st.AoA[s][st.Num_Alpha];
        top = s;
      }
    }
    st.Display_AoA = st.AoA[top][st.Num_Alpha] - position / 100.0 * st.Deg_To_Rad;
    if (st.Current_Filled() && !st.Alpha_Bar_Busy) Display(app);
  });
}

bool Main_View_Resized(App& app) {
  Clear_Main_View(app);
  if (!app.st.Current_Filled()) {
    app.picture.Set_Font_Bold(false);
    return true;
  }
  Display(app);
  return false;
}

void Point_Mark(App& app, double x, double y, int radius, int red, int green, int blue) {
  Quietly([&] {
    const Airfoil_Store& st = app.st;
    const Screen_Point p = Map_Point(st, x, y, st.Chord[st.Airfoil], 0);
    app.picture.Circle(p.x, p.y, radius, RGB{red, green, blue});
  });
}

void Segment_Draw(App& app) {
  Quietly([&] {
    Airfoil_Store& st = app.st;
    if (!st.Segment_Select_Mode) return;
    const int slot = st.Airfoil;
    const int n = st.Foil_Data_Count[slot];
    const int radius = st.Screen_Separation_Symbol_Size;
    for (int k = 1; k <= n; ++k) {
      if (st.Point_Selected[k]) Point_Mark(app, st.Foil_X[slot][k], st.Foil_Y[slot][k], radius, 0, 0, 255);
    }
    if (st.Segment_Start < 1 || st.Segment_End < st.Segment_Start || st.Segment_End > n) return;

    Output_Surface& picture = app.picture;
    const double h = picture.Scale_Height();
    const int last = 2 * n - 1;
    std::vector<double> velocity(static_cast<std::size_t>(last) + 1, 0.0);
    Interpolate(app, st.Surface_Velocity, slot, velocity, last);
    const double v0 = st.Free_Stream_Velocity[slot][0];
    std::vector<Screen_Point> curve;
    for (int k = 2 * st.Segment_Start - 1; k <= 2 * st.Segment_End - 1; ++k) {
      const double ratio = Divide(std::fabs(velocity[k]), v0);
      curve.push_back({st.Surface_X[slot][k] / st.Chord[slot] * st.View_Scale + st.View_X0,
                       Held(h / 2 - (ratio - 1) * h * st.Velocity_Scale / 4, h)});
    }
    const int width = picture.Draw_Width();
    picture.Set_Draw_Width(width + 1);
    for (std::size_t i = 1; i < curve.size(); ++i) {
      picture.Line(curve[i - 1].x, curve[i - 1].y, curve[i].x, curve[i].y, Black);
    }
    picture.Set_Draw_Width(width);
    picture.Circle(curve.front().x, curve.front().y, radius, RGB{0, 0, 255});
    picture.Circle(curve.back().x, curve.back().y, radius, RGB{0, 0, 255});
  });
}

void Print_Main_View(App& app, Output_Surface& page) {
  Airfoil_Store& st = app.st;
  page.Set_Font_Size(st.Printer_Font_Size);
  Display_Header(app, page);
  const Main_View view = Ticked_View(st);
  const View_Layout layout = Printer_Layout(view, page.Scale_Width(), page.Scale_Height());
  // The page has its own geometry; the main picture keeps its own for probing and redrawing.
  const View_Layout screen{st.View_Scale, st.View_X0, st.View_Y0, false};
  Apply_Layout(st, layout);
  Airfoil_Draw(app, layout.turned ? st.Display_AoA : 0, page);
  Draw_View(app, view, page);
  Apply_Layout(st, screen);
}

}  // namespace corvane
