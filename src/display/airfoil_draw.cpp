#include "display/airfoil_draw.h"

#include "core/errors.h"
#include "core/output_surface.h"
#include "core/view_geometry.h"

namespace corvane {

void Airfoil_Draw(App& app, double angle, Output_Surface& output) {
  Guarded(app, "Airfoil_Draw", [&] {
    const Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const bool screen = output.Is_Main_Picture();
    output.Set_Draw_Width(screen ? st.Screen_Airfoil_Width : st.Printer_Airfoil_Width);
    const int n = st.Foil_Data_Count[slot];
    const double chord = st.Chord[slot];
    for (int k = 1; k < n; ++k) {
      const auto a = Map_Point(st, st.Foil_X[slot][k], st.Foil_Y[slot][k], chord, angle);
      const auto b = Map_Point(st, st.Foil_X[slot][k + 1], st.Foil_Y[slot][k + 1], chord, angle);
      output.Line(a.x, a.y, b.x, b.y, Black);
    }
    if (st.mnuShowAirfoilPoints) {
      const int radius = screen ? st.Screen_Symbol_Size : st.Printer_Symbol_Size;
      for (int k = 1; k <= n; ++k) {
        const auto p = Map_Point(st, st.Foil_X[slot][k], st.Foil_Y[slot][k], chord, angle);
        output.Circle(p.x, p.y, radius, RGB{255, 128, 128});
      }
    }
  });
}

}  // namespace corvane
