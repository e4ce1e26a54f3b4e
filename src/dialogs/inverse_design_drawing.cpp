// The inverse design window's drawings on its picture: the design velocity at the angle
// shown, and the airfoil with its mean line below it.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/format.h"
#include "core/runtime_error.h"
#include "dialogs/inverse_design_dialog.h"

namespace corvane {

namespace {

// The three shades of one surface: Full for its own curve and nodes, Light for both surfaces drawn
// faintly behind a highlight, and Marker for the circles on segment boundaries. The upper surface
// is blue and the lower is red.
struct Surface_Colours {
  RGB Full, Light, Marker;
};
constexpr Surface_Colours Upper_Colours{{0, 0, 255}, {166, 166, 255}, {128, 128, 255}};
constexpr Surface_Colours Lower_Colours{{255, 0, 0}, {255, 166, 166}, {255, 128, 128}};
constexpr RGB Mean_Line_Grey{204, 204, 204};
constexpr RGB Outline_Grey{153, 153, 153};

// Keeps a node number within 1..Design_Nodes, so lookups one node past either end stay on the
// grid. For example, a segment that starts at node 1 asks for node 0 and gets node 1.
int On_Grid(int node) { return std::clamp(node, 1, Design_Nodes); }

// The first and last design nodes of segment k (1..12, the upper surface's 1..6 from the
// trailing edge, the lower's 7..12 from the leading edge): between its boundaries T, the
// upper surface ending at node U.
template <class Boundaries>
std::pair<int, int> Segment_Nodes(int k, const Boundaries& T, int U) {
  // With T[1] = 10 and T[2] = 20, segment 1 is nodes 11..20. A boundary node closes the upper
  // segment ending at it and opens the lower segment starting at it.
  if (k <= 5) return {T[k] + 1, T[k + 1]};
  if (k == 6) return {T[6] + 1, U};
  if (k == 7) return {U + 1, T[7] - 1};
  return {T[k - 1], T[k] - 1};
}

}  // namespace

// Velocity_Draw clears airfoil_shown_, so the flag is read first. Without the copy, the airfoil
// would never be drawn again after a resize.
void Inverse_Design_Dialog::Picture_Resize(Output_Surface& picture) {
  Event("", [&] {
    const bool airfoil = airfoil_shown_;
    picture_ = &picture;
    Velocity_Draw();
    if (airfoil) New_Airfoil_Draw();
  });
}

void Inverse_Design_Dialog::Velocity_Draw() {
  Event("", [&] {
    Creation_Guarded(app_, "Velocity_Draw", [&] {
      Airfoil_Store& s = st();
      const auto& p = Params();
      Output_Surface& out = Picture();
      out.Clear();
      // Clearing wipes any airfoil. New_Airfoil_Draw sets the flag again when it draws one.
      airfoil_shown_ = false;
      out.Set_Draw_Width(s.Screen_Parameter_Width);
      const double W = out.Scale_Width(), H = out.Scale_Height();
      const double scale = 0.95 * W, x0 = W / 2, h = H / 2, m = H * s.Velocity_Scale / 4;

      // Reference lines of v/V = 1.0, 1.5 and 0.5, labelled at their right ends.
      const struct {
        double y;
        const char* text;
      } references[] = {{h, "v/V = 1.0"}, {h - 0.5 * m, "v/V = 1.5"}, {h + 0.5 * m, "v/V = 0.5"}};
      out.Set_Fore_Color(Black);
      for (const auto& ref : references) {
        out.Line(x0 - 0.5 * scale, ref.y, 0.95 * W, ref.y, Black);
        // The label is right-aligned at 99% of the width and sits just above its line.
        out.Set_Current_X(0.99 * (W - out.Text_Width(ref.text)));
        out.Set_Current_Y(ref.y - out.Text_Height(ref.text));
        out.Print(ref.text);
      }

      const double alpha = s.Display_AoA;
      // A design x of 0.5 lands at the centre, and a unit of x spans 95% of the width.
      auto X = [&](int i) { return (solver_.Design_X[On_Grid(i)] - 0.5) * scale + x0; };
      auto Y = [&](int i) {
        const double va = solver_.Velocity_At(On_Grid(i), alpha, p.Alpha_Zero);
        // Velocities off the scale are pinned to the picture's edge. The max keeps clamp's lower
        // bound no higher than its upper one on a picture less than 2 high.
        return std::clamp(h - (va - 1) * m, 1.0, std::max(1.0, H - 1));
      };
      auto curve = [&](int from, int to, RGB colour) {
        // Joins node i to i + 1 for i from `from` up to `to` - 1. If `from` is not below `to`,
        // nothing is drawn.
        for (int i = On_Grid(from); i < On_Grid(to); ++i) out.Line(X(i), Y(i), X(i + 1), Y(i + 1), colour);
      };
      auto marks = [&](int from, int to, RGB colour, double radius) {
        // Unlike curve, both ends are included.
        for (int i = On_Grid(from); i <= On_Grid(to); ++i) out.Circle(X(i), Y(i), radius, colour);
      };
      const int U = solver_.Upper_Last_Node();
      const auto& T = p.Theta_Slope;
      const Surface_Colours& edited = upper_edited_ ? Upper_Colours : Lower_Colours;
      const double node_mark = s.Screen_Symbol_Size - 1;
      const double boundary_mark = s.Screen_Transition_Symbol_Size;

      // The faint copies of both surfaces are drawn only in the two highlight modes. The plain
      // mode below draws the whole curve in full colour.
      if (segment_highlight_ || recovery_highlight_) {
        // The other surface first, so that the edited one shows where the two meet.
        if (upper_edited_) {
          curve(U, Design_Nodes, Lower_Colours.Light);
          curve(1, U, Upper_Colours.Light);
        } else {
          curve(1, U, Upper_Colours.Light);
          curve(U, Design_Nodes, Lower_Colours.Light);
        }
      }
      if (segment_highlight_) {
        // The selected segment's nodes, joined to its boundary on either side.
        const auto [first, last] = Segment_Nodes(Segment_Index(), T, U);
        // Running one node past each end joins the segment to its neighbouring boundary nodes.
        // On_Grid clips this at the ends of the grid.
        curve(first - 1, last + 1, edited.Full);
        marks(first, last, edited.Full, node_mark);
        const int lowest = upper_edited_ ? 1 : 7;
        // Circles mark every segment boundary of the edited surface: Segments of them, starting at
        // T[1] for the upper surface or at T[7] for the lower.
        for (int j = lowest; j < lowest + Segments; ++j) marks(T[j], T[j], edited.Marker, boundary_mark);
      } else if (recovery_highlight_) {
        // The recovery region runs from node 1 to T[1] on the upper surface, and from T[12] to the
        // last node on the lower.
        const int boundary = upper_edited_ ? T[1] : T[12];
        const int from = upper_edited_ ? 1 : boundary, to = upper_edited_ ? boundary : Design_Nodes;
        curve(from, to, edited.Full);
        marks(from, to, edited.Full, node_mark);
        marks(boundary, boundary, edited.Marker, boundary_mark);
      } else {
        for (int i = Design_Nodes; i >= 2; --i) {
          // Node U itself starts the red part, so the piece from U to U + 1 is lower surface. This
          // matches curve(U, ...) above.
          out.Line(X(i), Y(i), X(i - 1), Y(i - 1), i - 1 >= U ? Lower_Colours.Full : Upper_Colours.Full);
        }
      }

      // Lift and pitch are taken at the displayed angle and shown with three decimals.
      const Lift_And_Moment result = solver_.Inviscid_Lift_Pitch(alpha, p.Alpha_Zero);
      lift_ = Format(result.Lift, "0.000");
      pitch_ = Format(result.Pitch, "0.000");
    });
  });
}

void Inverse_Design_Dialog::New_Airfoil_Draw() {
  Event("", [&] {
    Creation_Guarded(app_, "New_Airfoil_Draw", [&] {
      Airfoil_Store& s = st();
      const int slot = s.Airfoil;
      s.Error_Flag = false;
      Output_Surface& out = Picture();
      out.Set_Draw_Width(s.Screen_Airfoil_Width);
      const double W = out.Scale_Width(), H = out.Scale_Height();
      // The airfoil's chord line sits at 7/8 of the height, below the velocity plot. The picture
      // is not cleared here, so the airfoil is drawn over the velocity picture.
      const double scale = 0.95 * W, x0 = W / 2, y0 = 7 * H / 8;
      const double chord = s.Chord[slot];
      const int n = std::min<int>(s.Foil_Data_Count[slot], Design_Nodes);
      const auto& fx = s.Foil_X[slot];
      const auto& fy = s.Foil_Y[slot];
      // A slot with fewer stored points than design nodes, or whose first point is at the origin,
      // is not drawn, and airfoil_shown_ keeps its old value.
      if (n < Design_Nodes || (fx[1] == 0 && fy[1] == 0)) return;
      auto X = [&](double x) { return Divide(x, chord) * scale + x0; };
      auto Y = [&](double y) { return y0 - Divide(y, chord) * scale; };
      auto line = [&](int a, int b, RGB colour) { out.Line(X(fx[a]), Y(fy[a]), X(fx[b]), Y(fy[b]), colour); };
      auto mid_line = [&](int a1, int a2, int b1, int b2) {
        out.Line(X((fx[a1] + fx[a2]) / 2), Y((fy[a1] + fy[a2]) / 2), X((fx[b1] + fx[b2]) / 2),
                 Y((fy[b1] + fy[b2]) / 2), Mean_Line_Grey);
      };
      airfoil_shown_ = true;

      // The leading edge: from stored point 5, the last point before x stops falling.
      int L = 0;
      // The search starts at point 5, so a small rise near the trailing edge cannot be taken for
      // the nose. L stays 0 when x never stops falling, and then thickness and mean line are
      // skipped.
      for (int i = 5; i < n; ++i) {
        if (fx[i + 1] >= fx[i]) {
          L = i;
          break;
        }
      }
      // Thickness and mean line from the point pairs about the leading edge, out to the
      // thickest pair; then the mean line from the trailing edge in to that pair.
      if (L > 1 && L < n) {
        // A nose pair with no vertical gap leaves thickness_ and the mean line untouched.
        double t = fy[L + 1] - fy[L - 1];
        if (t != 0) {
          int j = 1;
          // Stepping outward stops at the first pair whose vertical gap no longer grows, which is
          // the thickest pair. The bounds keep both neighbours within 1..n.
          while (L - j - 1 >= 1 && L + j + 1 <= n && fy[L + j + 1] - fy[L - j - 1] > fy[L + j] - fy[L - j]) {
            mid_line(L + j, L - j, L + j + 1, L - j - 1);
            ++j;
          }
          t = fy[L + j] - fy[L - j];
          int i = 1;
          // Pairs (n + 1 - i, i) from the trailing edge inward, stopping before the thickest
          // pair's lower index L - j.
          for (; i + 1 <= L - j; ++i) mid_line(n + 1 - i, i, n - i, i + 1);
          // Closes the gap between the last trailing-edge pair and the thickest pair.
          mid_line(n + 1 - i, i, L + j, L - j);
          // For example, t = 0.12 on a chord of 1 gives 12 percent.
          thickness_ = Format(100 * t / chord, "0.0") + " percent";
        }
      }

      // Highlights on the edited surface: node k is stored point 92 - k.
      const auto& p = Params();
      const auto& T = p.Theta_Slope;
      const int U = solver_.Upper_Last_Node();
      // Node numbers run opposite to the stored order, so node 1 is stored point n. Clamping keeps
      // node 0 and nodes past the end within 1..n.
      auto stored = [&](int node) { return std::clamp(n + 1 - node, 1, n); };
      auto outline = [&](int from, int to, RGB colour) {  // stored points, from < to
        // Both ends are clipped to the stored points 1..n.
        for (int i = std::max(from, 1); i < std::min(to, n); ++i) line(i, i + 1, colour);
      };
      auto marks = [&](int from, int to, RGB colour, double radius) {
        for (int i = std::max(from, 1); i <= std::min(to, n); ++i) out.Circle(X(fx[i]), Y(fy[i]), radius, colour);
      };
      const double node_mark = s.Screen_Symbol_Size - 1;
      const double boundary_mark = s.Screen_Symbol_Size;
      if (recovery_highlight_) {
        outline(1, n, Outline_Grey);
        const int boundary = stored(upper_edited_ ? T[1] : T[12]);
        // On the upper surface the region runs from the boundary to stored point n (node 1). On
        // the lower it runs from stored point 1 up to the boundary.
        const int from = upper_edited_ ? boundary : 1, to = upper_edited_ ? n : boundary;
        outline(from, to, Black);
        marks(from, to, Black, node_mark);
        marks(boundary, boundary, Black, boundary_mark);
        // Returning here leaves out the full black outline drawn at the end.
        return;
      }
      if (segment_highlight_) {
        const int surface_from = upper_edited_ ? stored(U) : 1;
        const int surface_to = upper_edited_ ? n : stored(U + 1);
        outline(surface_from, surface_to, Outline_Grey);
        const auto [first, last] = Segment_Nodes(Segment_Index(), T, U);  // nodes
        // Because the order is reversed, last + 1 maps to the lower stored index. This gives the
        // ascending range that outline needs.
        outline(stored(last + 1), stored(first - 1), Black);
        marks(stored(last), stored(first), Black, node_mark);
        const int lowest = upper_edited_ ? 1 : 7;
        for (int j = lowest; j < lowest + Segments; ++j) marks(stored(T[j]), stored(T[j]), Outline_Grey, boundary_mark);
      }
      // The full outline is drawn last, from stored point n down to point 1.
      for (int i = n; i >= 2; --i) line(i, i - 1, Black);
    });
  });
}

}  // namespace corvane
