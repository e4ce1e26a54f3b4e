#include "display/probe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/spline.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/services.h"
#include "core/view_geometry.h"
#include "display/main_view.h"
#include "geometry_files/coordinate_file.h"

namespace corvane {

namespace {

constexpr RGB Mark_Color{0, 0, 255};
constexpr RGB Location_Line_Color{128, 0, 0};
// Room between the label's border and its text, in pixels.
constexpr double Label_Padding = 4;
// How near a coordinate point the pointer must be to pick it.
constexpr double Pick_Reach = 5;
// How far the ends of a closed trailing edge are moved apart while searching, in feet.
constexpr double Trailing_Edge_Nudge = 1e-10;

// The point of (xs, ys), 1..count, nearest to (x, y), searching from the last down and
// keeping the first of equally near points. 0 when there is none.
template <class Row>
int Nearest_Index(const Row& xs, const Row& ys, int count, double x, double y) {
  // A closed trailing edge: the lower end slightly below the upper one, so the side of the
  // pointer decides between them.
  const bool closed = count > 1 && ys[1] == ys[count];
  int best = 0;
  double best_distance = std::numeric_limits<double>::infinity();
  for (int k = count; k >= 1; --k) {
    double yk = ys[k];
    if (closed && k == 1) yk -= Trailing_Edge_Nudge;
    if (closed && k == count) yk += Trailing_Edge_Nudge;
    const double distance = std::hypot(xs[k] - x, yk - y);
    if (distance < best_distance) {
      best = k;
      best_distance = distance;
    }
  }
  return best;
}

// The first index, counting from 1, whose successor does not have a smaller x.
template <class Row>
int First_Turn(const Row& xs, int count) {
  if (count < 1) return 0;
  int k = 1;
  while (k < count && xs[k + 1] < xs[k]) ++k;
  return k;
}

// A table of the current slot at the angle shown, indexed 1..count.
template <class Table>
std::vector<double> At_Shown_Angle(App& app, const Table& table, int count) {
  std::vector<double> values(static_cast<std::size_t>(count) + 1, 0.0);
  Interpolate(app, table, app.st.Airfoil, values, count);
  return values;
}

bool Is_Chord_View(Main_View view) { return view == Main_View::Velocity || view == Main_View::Pressure_Chord; }

void Mark(App& app, Screen_Point at) {
  app.picture.Circle(at.x, at.y, app.st.Screen_Separation_Symbol_Size, Mark_Color);
}

// The label's size: its text measured in the picture's font, and a margin round it.
struct Label_Size {
  double width;
  double height;
};

std::vector<std::string> Split_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(CRLF, start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + CRLF.size();
  }
  return lines;
}

std::string Join_Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += CRLF;
    text += lines[i];
  }
  return text;
}

Label_Size Measure_Label(const Output_Surface& picture, const std::string& text) {
  double width = 0;
  double height = 0;
  for (const std::string& line : Split_Lines(text)) {
    width = std::max(width, picture.Text_Width(line));
    height += picture.Text_Height(line);
  }
  return {width + 2 * Label_Padding, height + 2 * Label_Padding};
}

// Shows the text in the label with its top left corner at (left, top), moved inside the
// picture where it would stand out of it (the picture would cut it off).
void Show_Label(App& app, const std::string& text, double left, double top, Label_Size size) {
  Main_Window_State& win = app.win;
  const double w = app.picture.Scale_Width();
  const double h = app.picture.Scale_Height();
  win.Display_Results_Text = text;
  win.Display_Results_Left = std::clamp(left, 0.0, std::max(0.0, w - size.width));
  win.Display_Results_Top = std::clamp(top, 0.0, std::max(0.0, h - size.height));
  win.Display_Results_Width = size.width;
  win.Display_Results_Height = size.height;
  win.Display_Results_Visible = true;
}

// ---- vector views ----------------------------------------------------------------------

// The vortex-strength, pressure-versus-surface and boundary-layer views: the point nearest
// the pointer, marked, and its value in the label next to the last mark.
void Vector_Readout(App& app, Main_View view, double px, double py) {
  Display(app);
  Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  const int n = st.Foil_Data_Count[slot];
  const int last = 2 * n - 1;
  const double chord = st.Chord[slot];
  const double alpha = st.Display_AoA;
  const Airfoil_Point at = Unmap_Point(st, px, py, chord, alpha);

  int k = 0;
  double x = 0, y = 0;
  Screen_Point surface{};  // the point on the surface
  Screen_Point mark{};     // the last mark, where the label goes
  std::string value;
  if (view == Main_View::Gamma) {
    k = Nearest_Index(st.Foil_X[slot], st.Foil_Y[slot], n, at.x, at.y);
    if (k < 1) return;
    x = st.Foil_X[slot][k];
    y = st.Foil_Y[slot][k];
    const std::vector<double> gamma = At_Shown_Angle(app, st.Gamma, n);
    surface = Map_Point(st, x, y, chord, alpha);
    mark = Vector_Tip(st, surface, st.Surface_Angle[slot][2 * k - 1] + st.Pi / 2, alpha,
                      Divide(std::fabs(gamma[k]), st.Gamma_Scale));
    Mark(app, surface);
    value = Format(gamma[k], "0.00000");
  } else {
    k = Nearest_Index(st.Surface_X[slot], st.Surface_Y[slot], last, at.x, at.y);
    if (k < 1) return;
    x = st.Surface_X[slot][k];
    y = st.Surface_Y[slot][k];
    surface = Map_Point(st, x, y, chord, alpha);
    if (view == Main_View::Pressure_Surface) {
      const std::vector<double> cp = At_Shown_Angle(app, st.Surface_Cp, last);
      mark = Vector_Tip(st, surface, st.Surface_Angle[slot][k] + st.Pi / 2, alpha,
                        Divide(std::fabs(cp[k]), st.Cp_Surface_Scale));
      Mark(app, surface);
      value = Format(cp[k], "0.00000");
    } else {
      const std::vector<double> thickness = At_Shown_Angle(app, st.BL_Thickness, last);
      mark = Offset_Station(st, slot, k, thickness[k] * st.Boundary_Scale, alpha);
      value = Format(Divide(thickness[k], chord), "0.0000000");
    }
  }
  Mark(app, mark);

  const std::string text = Lines({"x/c: " + Format(Divide(x, chord) + 0.5, "0.000"),
                                  "y/c: " + Format(Divide(y, chord), "0.000"), value});
  const Label_Size size = Measure_Label(app.picture, text);
  // Above the mark when the surface lies below it on the screen, below it otherwise.
  const double top = surface.y > mark.y ? mark.y - 1.35 * size.height : mark.y + 0.45 * size.height;
  Show_Label(app, text, mark.x - size.width / 2, top, size);
}

// ---- chord views -----------------------------------------------------------------------

// Values of one surface at a chord position, interpolated linearly in x.
struct Surface_Reading {
  double y = 0;          // feet
  double ratio = 0;      // |velocity| / free stream
  double thickness = 0;  // feet
};

// One surface, stations from..to: the upper one from the nose, x rising (`increasing`), or
// the lower one from its trailing edge to the nose, x falling. The two adjacent stations
// around xe are found by bisection, and the values are read between them. Where the two
// have the same x (a vertical piece of the contour), the one farther from the nose is read.
Surface_Reading Read_Surface(const Airfoil_Store& st, int slot, int from, int to, bool increasing, double xe,
                             const std::vector<double>& speed, const std::vector<double>& thickness) {
  const auto& xs = st.Surface_X[slot];
  int lo = from;
  int hi = to;
  while (hi - lo > 1) {
    const int mid = (lo + hi + 1) / 2;  // the middle, halves rounded up
    const bool past = increasing ? xs[mid] > xe : xs[mid] < xe;
    if (past) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  double t = 0;
  if (hi != lo) {
    if (xs[hi] != xs[lo]) {
      t = (xe - xs[lo]) / (xs[hi] - xs[lo]);
    } else {
      t = increasing ? 1 : 0;
    }
  }
  auto between = [&](double a, double b) { return a + t * (b - a); };
  return {between(st.Surface_Y[slot][lo], st.Surface_Y[slot][hi]), between(speed[lo], speed[hi]),
          between(thickness[lo], thickness[hi])};
}

// One surface's block of the chord-view label.
std::vector<std::string> Surface_Block(const Airfoil_Store& st, Main_View view, double x_c, double chord,
                                       const Surface_Reading& r) {
  std::vector<std::string> lines{"x/c: " + Format(x_c, "0.000") + ", y/c: " + Format(Divide(r.y, chord), "0.000")};
  const std::string pressure = "Pressure Coef: " + Format(1 - r.ratio * r.ratio, "0.000");
  if (view == Main_View::Pressure_Chord) {
    lines.push_back(pressure);
    return lines;
  }
  lines.push_back("Surface Velocity: " + Format(r.ratio, "0.000"));
  lines.push_back(pressure);
  if (st.mnuViscous) lines.push_back("BL Thickness: " + Format(Divide(r.thickness, chord), "0.00000"));
  return lines;
}

// The surface-velocity and pressure-versus-chord views: a line at the chord location under
// the pointer, and the values of both surfaces there in the label above the pointer.
void Chord_Readout(App& app, Main_View view, double px, double py) {
  Output_Surface& picture = app.picture;
  const Plot_Frame frame = Chord_View_Frame(picture.Scale_Width(), picture.Scale_Height());
  if (!(frame.right > frame.left) || px < frame.left || px > frame.right || py < frame.top || py > frame.bottom) {
    return;
  }
  Display(app);
  Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  const int last = 2 * st.Foil_Data_Count[slot] - 1;
  const double chord = st.Chord[slot];
  const std::vector<double> velocity = At_Shown_Angle(app, st.Surface_Velocity, last);
  const double free_stream = Interpolate_1(app, st.Free_Stream_Velocity, slot);
  std::vector<double> thickness(static_cast<std::size_t>(last) + 1, 0.0);
  if (st.mnuViscous) thickness = At_Shown_Angle(app, st.BL_Thickness, last);
  std::vector<double> speed(static_cast<std::size_t>(last) + 1, 0.0);
  for (int k = 1; k <= last; ++k) speed[k] = Divide(std::fabs(velocity[k]), free_stream);

  const double fraction = (px - frame.left) / (frame.right - frame.left);
  const double p = fraction * 100;
  picture.Line(px, frame.top, px, frame.bottom, Location_Line_Color);
  const std::string number = Format(p, "0.0");
  picture.Set_Current_X(px - picture.Text_Width(number) / 2);
  picture.Print(number + "%");

  const double xe = (p / 100 - 0.5) * chord;
  const int nose = First_Turn(st.Surface_X[slot], last);
  const double x_c = xe / chord + 0.5;
  std::vector<std::string> lines{"Chord Location: " + Format(p, "0.000") + "%"};
  for (const std::string& line :
       Surface_Block(st, view, x_c, chord, Read_Surface(st, slot, nose, last, true, xe, speed, thickness))) {
    lines.push_back(line);
  }
  if (p > 0.1) {
    lines.emplace_back();
    for (const std::string& line :
         Surface_Block(st, view, x_c, chord, Read_Surface(st, slot, 1, nose, false, xe, speed, thickness))) {
      lines.push_back(line);
    }
  }
  const std::string text = Join_Lines(lines);
  const Label_Size size = Measure_Label(picture, text);
  // Near the frame's ends the label slides inward.
  const double left = px - size.width / 2 + 0.75 * size.width * (0.5 - fraction);
  Show_Label(app, text, left, py - size.height, size);
}

// ---- segment picking -------------------------------------------------------------------

// Whether the pointer is within reach of a coordinate point on the unturned view.
bool Over_A_Point(const Airfoil_Store& st, double px, double py) {
  const int slot = st.Airfoil;
  const double chord = st.Chord[slot];
  for (int k = 1; k <= st.Foil_Data_Count[slot]; ++k) {
    const Screen_Point p = Map_Point(st, st.Foil_X[slot][k], st.Foil_Y[slot][k], chord, 0);
    if (std::fabs(p.x - px) <= Pick_Reach && std::fabs(p.y - py) <= Pick_Reach) return true;
  }
  return false;
}

void Clear_Selection(Airfoil_Store& st) {
  for (int k = 0; k < Point_Dim; ++k) st.Point_Selected[k] = false;
}

void Mark_Point(App& app, int k) {
  const Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  Point_Mark(app, st.Foil_X[slot][k], st.Foil_Y[slot][k], st.Screen_Separation_Symbol_Size, Mark_Color.Red,
             Mark_Color.Green, Mark_Color.Blue);
}

// Left press: a new segment starts at the point. "Smooth" waits for its end.
void Start_Segment(App& app, double px, double py) {
  Airfoil_Store& st = app.st;
  Clear_Selection(st);
  st.Segment_Start = 0;
  st.Segment_End = 0;
  app.win.Option_Button_Enabled[0] = false;
  Display(app);
  const int k = Nearest_Coordinate_Point(st, px, py);
  if (k < 1) return;
  st.Segment_Start = k;
  Mark_Point(app, k);
  st.Point_Selected[k] = true;
}

// Left release: the segment ends at the point; its two ends (and the leading edge inside
// it) are kept points.
void End_Segment(App& app, double px, double py) {
  Airfoil_Store& st = app.st;
  if (st.Segment_Start < 1) return;  // no segment was started here
  const int k = Nearest_Coordinate_Point(st, px, py);
  if (k < 1) return;
  Mark_Point(app, k);
  st.Segment_End = k;
  if (st.Segment_End < st.Segment_Start) std::swap(st.Segment_Start, st.Segment_End);
  Clear_Selection(st);
  st.Point_Selected[st.Segment_Start] = true;
  st.Point_Selected[st.Segment_End] = true;
  const int nose = Leading_Edge_Point(st, st.Airfoil);
  if (nose > st.Segment_Start && nose < st.Segment_End) st.Point_Selected[nose] = true;
  Display(app);
  if (st.Segment_End - st.Segment_Start > 1) {
    app.win.Option_Button_Enabled[0] = true;
  } else {
    app.win.Option_Button_Enabled[0] = false;
    app.services.Message(msg::Segment_Too_Short());
  }
}

// Right press: a point inside the segment, other than the leading edge, is kept or freed.
void Toggle_Point(App& app, double px, double py) {
  Airfoil_Store& st = app.st;
  const int k = Nearest_Coordinate_Point(st, px, py);
  if (k <= st.Segment_Start || k >= st.Segment_End || k == Leading_Edge_Point(st, st.Airfoil)) return;
  st.Point_Selected[k] = !st.Point_Selected[k];
  Display(app);
}

}  // namespace

Plot_Frame Chord_View_Frame(double w, double h) { return {0.025 * w, 0.975 * w, 0.05 * h, 0.975 * h}; }

int Nearest_Coordinate_Point(const Airfoil_Store& st, double px, double py) {
  const int slot = st.Airfoil;
  const Airfoil_Point at = Unmap_Point(st, px, py, st.Chord[slot], 0);
  return Nearest_Index(st.Foil_X[slot], st.Foil_Y[slot], st.Foil_Data_Count[slot], at.x, at.y);
}

void Big_Picture_MouseDown(App& app, int button, double x, double y) {
  Quietly([&] {
    Airfoil_Store& st = app.st;
    if (!st.Current_Filled()) return;
    if (st.Segment_Select_Mode) {
      // As if the pointer had moved here first: it shows the crosshair only over a point.
      app.win.Picture_Crosshair = Over_A_Point(st, x, y);
      if (!app.win.Picture_Crosshair) return;
      if (button == Left_Button) Start_Segment(app, x, y);
      if (button == Right_Button) Toggle_Point(app, x, y);
      return;
    }
    if (button != Left_Button) return;
    const Main_View view = Ticked_View(st);
    if (Is_Chord_View(view)) {
      Chord_Readout(app, view, x, y);
    } else {
      Vector_Readout(app, view, x, y);
    }
  });
}

void Big_Picture_MouseMove(App& app, int buttons, double x, double y) {
  Quietly([&] {
    Airfoil_Store& st = app.st;
    if (st.Segment_Select_Mode) {
      // The pointer shape follows only while no button is held.
      if (buttons == No_Button) app.win.Picture_Crosshair = st.Current_Filled() && Over_A_Point(st, x, y);
      return;
    }
    app.win.Picture_Crosshair = false;
    if (!st.Current_Filled() || (buttons & Left_Button) == 0) return;
    const Main_View view = Ticked_View(st);
    if (Is_Chord_View(view)) {
      Chord_Readout(app, view, x, y);
    } else {
      Vector_Readout(app, view, x, y);
    }
  });
}

void Big_Picture_MouseUp(App& app, int button, double x, double y) {
  Quietly([&] {
    Airfoil_Store& st = app.st;
    if (button != Left_Button) return;
    if (st.Segment_Select_Mode) {
      if (st.Current_Filled() && app.win.Picture_Crosshair) End_Segment(app, x, y);
      return;
    }
    app.win.Display_Results_Visible = false;
    if (st.Current_Filled()) Display(app);
  });
}

}  // namespace corvane
