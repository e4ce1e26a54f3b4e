#include "generators/control_surface_contour.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "core/errors.h"

namespace corvane {

namespace {

// How one surface passes from the fixed part to the moving part.
struct Surface_Seam {
  bool On_Hinge = false;  // the hinge lies on this surface, which bends at H
  Plane_Point J;          // junction on the fixed part
  Plane_Point S;          // source on the moving part
  double s = 0;           // spacing of the fresh points about the seam
  bool Arc = false;       // a gap opens and an arc about H bridges it
  bool Step = false;      // no arc, and the turned source and J are both kept
  double Arc_Threshold = 0;
  double Drop_Threshold = 0;
};

// Reads the current slot's undeflected copy.
class Undeflected {
 public:
  explicit Undeflected(const Airfoil_Store& st)
      : x_(st.Undeflected_X[st.Airfoil]), y_(st.Undeflected_Y[st.Airfoil]), n_(st.Undeflected_Count[st.Airfoil]) {
    le_ = n_;
    for (int k = 1; k < n_; ++k) {
      if (x_[k] <= x_[k + 1]) {
        le_ = k;
        break;
      }
    }
  }

  int N() const { return n_; }
  // The leading-edge point: the first whose x is not greater than that of the next one.
  int LE() const { return le_; }
  double X(int k) const { return x_[k]; }
  Plane_Point P(int k) const { return {x_[k], y_[k]}; }

  // The interval at a seam of the lower surface: between the first point from the trailing
  // edge at or ahead of seam_x and the point before it.
  double Lower_Interval(double seam_x) const {
    int k = 1;
    while (k < le_ && x_[k] > seam_x) ++k;
    if (k == 1) k = 2;  // a seam at the trailing edge: there is no point before point 1
    return x_[k - 1] - x_[k];
  }
  // The interval at a seam of the upper surface: between the last point at or ahead of
  // seam_x and the next one.
  double Upper_Interval(double seam_x) const {
    int k = n_;
    while (k > le_ && x_[k] > seam_x) --k;
    if (k == n_) k = n_ - 1;  // no point after the last
    return x_[k + 1] - x_[k];
  }
  // The upper interval that begins at the first point aft of the hinge.
  double Upper_Interval_Aft_Of(double hinge_x) const {
    int k = le_;
    while (k < n_ && x_[k] <= hinge_x) ++k;
    if (k == n_) k = n_ - 1;
    return x_[k + 1] - x_[k];
  }

 private:
  const Point_Array& x_;
  const Point_Array& y_;
  int n_ = 0;
  int le_ = 0;
};

// A spacing of fresh points: the given fraction of an undeflected interval.
double Spacing(double interval, double fraction) {
  const double s = interval * fraction;
  if (!(s > 0)) Raise(err::Division_By_Zero);  // a rear part whose x does not increase
  return s;
}

// The contour being laid, in the stored order. Arcs are limited to the given numbers of
// points when the limits are not negative.
class Contour {
 public:
  Contour(App& app, const Hinge_Work& w, int lower_arc_limit, int upper_arc_limit)
      : app_(app),
        st_(app.st),
        w_(w),
        u_(app.st),
        h_(Hinge_Point(app.st)),
        delta_(Deflection(app.st)),
        lower_arc_limit_(lower_arc_limit),
        upper_arc_limit_(upper_arc_limit) {}

  std::vector<Plane_Point> Points;
  int Lower_Arc = 0;
  int Upper_Arc = 0;

  // From the trailing edge forwards to the point before the leading edge.
  void Lower_Surface(const Surface_Seam& seam) {
    const double s = seam.s;
    const double aft = seam.On_Hinge ? h_.x : seam.S.x;
    const double fore = seam.On_Hinge ? h_.x : seam.J.x;
    // The trailing edge always stays; fresh points go only ahead of the last point kept, so
    // that none lands aft of the trailing edge when the hinge is near it.
    int k = 1;
    for (; k < u_.LE() && (k == 1 || u_.X(k) > aft + 4 * s); ++k) Add(Turned(u_.P(k)));
    const double last_kept = u_.X(k - 1);
    for (int m = 3; m >= 1; --m) {
      if (aft + m * s < last_kept) Add(Turned(w_.Lower.Point_At(app_, aft + m * s)));
    }
    if (seam.On_Hinge) {
      Add(h_);
    } else {
      Lower_Seam(seam);
    }
    for (int m = 1; m <= 3; ++m) Add(w_.Lower.Point_At(app_, fore - m * s));
    k = 1;
    while (k < u_.LE() && u_.X(k) > fore - 4 * s) ++k;
    for (; k < u_.LE(); ++k) Add(u_.P(k));
  }

  // From the leading edge aft to the upper trailing edge.
  void Upper_Surface(const Surface_Seam& seam) {
    const double s = seam.s;
    const double aft = seam.On_Hinge ? h_.x : seam.S.x;
    const double fore = seam.On_Hinge ? h_.x : seam.J.x;
    int k = u_.LE();
    for (; k <= u_.N() && u_.X(k) < fore - 4 * s; ++k) Add(u_.P(k));
    for (int m = 3; m >= 1; --m) Add(w_.Upper.Point_At(app_, fore - m * s));
    if (seam.On_Hinge) {
      Add(h_);
    } else {
      Upper_Seam(seam);
    }
    // As on the lower surface, the trailing edge always stays.
    k = u_.LE();
    while (k < u_.N() && u_.X(k) < aft + 4 * s) ++k;
    for (int m = 1; m <= 3; ++m) {
      if (aft + m * s < u_.X(k)) Add(Turned(w_.Upper.Point_At(app_, aft + m * s)));
    }
    for (; k <= u_.N(); ++k) Add(Turned(u_.P(k)));
  }

 private:
  void Add(Plane_Point p) { Points.push_back({Checked(p.x), Checked(p.y)}); }
  Plane_Point Turned(Plane_Point p) const { return Rotate_About_Hinge(st_, p, delta_); }

  // Int(1.5 D / s) points, within the limit.
  static int Arc_Points(double D, double s, int limit) {
    int n = static_cast<int>(std::floor(1.5 * D / s));
    if (limit >= 0 && n > limit) n = limit;
    return n;
  }

  // From the turned source back to J along the circle about H through S.
  void Lower_Seam(const Surface_Seam& seam) {
    const Plane_Point turned = Turned(seam.S);
    const double D = Distance(seam.J, turned);
    if (D < seam.Drop_Threshold) {
      // merged with J: the turned source is left out
    } else if (seam.Arc) {
      Add(turned);
      if (D > seam.Arc_Threshold) {
        const int n = Arc_Points(D, seam.s, lower_arc_limit_);
        for (int i = 1; i <= n; ++i) Add(Rotate_About_Hinge(st_, seam.S, delta_ - i * delta_ / (n + 1)));
        Lower_Arc = n;
      }
    } else if (seam.Step) {
      Add(turned);
    }
    Add(seam.J);
  }

  // From J forward along the circle about H through S to the turned source.
  void Upper_Seam(const Surface_Seam& seam) {
    const Plane_Point turned = Turned(seam.S);
    const double D = Distance(seam.J, turned);
    if (!seam.Arc) {
      Add(seam.J);  // the turned source is J, or left out
      return;
    }
    if (D < seam.Drop_Threshold) {
      Add(turned);  // merged: J is left out
      return;
    }
    Add(seam.J);
    if (D > seam.Arc_Threshold) {
      const int n = Arc_Points(D, seam.s, upper_arc_limit_);
      for (int i = 1; i <= n; ++i) Add(Rotate_About_Hinge(st_, seam.S, i * delta_ / (n + 1)));
      Upper_Arc = n;
    }
    Add(turned);
  }

  App& app_;
  const Airfoil_Store& st_;
  const Hinge_Work& w_;
  Undeflected u_;
  Plane_Point h_;
  double delta_ = 0;
  int lower_arc_limit_ = -1;
  int upper_arc_limit_ = -1;
};

// Lays the contour into the current slot and redraws the preview. A contour that would
// not fit the store keeps fewer points on its arcs.
void Lay_Contour(App& app, Hinge_Work& w, const Surface_Seam& lower, const Surface_Seam& upper) {
  struct Laid {
    std::vector<Plane_Point> Points;
    int Arcs = 0;
    int Lower_Arc = 0;
  };
  const auto lay = [&](int lower_arc_limit, int upper_arc_limit) {
    Contour contour(app, w, lower_arc_limit, upper_arc_limit);
    contour.Lower_Surface(lower);
    contour.Upper_Surface(upper);
    return Laid{std::move(contour.Points), contour.Lower_Arc + contour.Upper_Arc, contour.Lower_Arc};
  };
  Laid contour = lay(-1, -1);
  if (static_cast<int>(contour.Points.size()) > Max_Points) {
    const int room = Max_Points - (static_cast<int>(contour.Points.size()) - contour.Arcs);
    if (contour.Arcs == 0 || room < 0) Raise(err::Subscript);
    const int lower_limit = room * contour.Lower_Arc / contour.Arcs;
    contour = lay(lower_limit, room - lower_limit);
    if (static_cast<int>(contour.Points.size()) > Max_Points) Raise(err::Subscript);
  }
  Airfoil_Store& st = app.st;
  const int slot = st.Airfoil;
  const int n = static_cast<int>(contour.Points.size());
  for (int k = 1; k <= n; ++k) {
    st.Foil_X[slot][k] = contour.Points[static_cast<std::size_t>(k - 1)].x;
    st.Foil_Y[slot][k] = contour.Points[static_cast<std::size_t>(k - 1)].y;
  }
  st.Foil_Data_Count[slot] = static_cast<std::int16_t>(n);
  w.Laid = true;
}

// A surface bending at the hinge.
Surface_Seam Hinge_Seam(double s) {
  Surface_Seam seam;
  seam.On_Hinge = true;
  seam.s = s;
  return seam;
}

// A seam with junction J and source S; the simple types' thresholds unless given.
Surface_Seam Seam(Plane_Point J, Plane_Point S, double s, bool arc) {
  Surface_Seam seam;
  seam.J = J;
  seam.S = S;
  seam.s = s;
  seam.Arc = arc;
  seam.Arc_Threshold = s;
  seam.Drop_Threshold = s / 3;
  return seam;
}

// The lower seam of the Frise types: finer points, an arc when the trailing edge goes up
// and a step when it goes down.
Surface_Seam Frise_Lower_Seam(Plane_Point J, Plane_Point S, double s, double delta) {
  Surface_Seam seam = Seam(J, S, s, delta >= 0);
  seam.Step = delta < 0;
  seam.Arc_Threshold = s / 2;
  seam.Drop_Threshold = s / 8;
  return seam;
}

// J and S at the nearest point of a surface.
void At_Nearest(const Nearest_Point& nearest, Plane_Point& J, Plane_Point& S) {
  J = nearest.P;
  S = nearest.P;
}

// The upper seam of the types whose upper surface closes when the trailing edge goes up
// and opens into an arc when it goes down (types 2, 3, 5 and 6).
Surface_Seam Closing_Upper_Seam(App& app, Hinge_Work& w, const Undeflected& u, double delta) {
  if (delta > 0) {
    Upper_Junction(app, w);
  } else {
    At_Nearest(w.Upper_Nearest, w.Upper_J, w.Upper_S);
  }
  return Seam(w.Upper_J, w.Upper_S, Spacing(u.Upper_Interval(w.Upper_J.x), 0.25), delta < 0);
}

template <class F>
void Builder(App& app, std::string_view location, F&& body) {
  Dumping(app, location, [&] { body(Undeflected(app.st), Deflection(app.st)); });
}

}  // namespace

void Apply_Hinge_Type(App& app, Hinge_Work& w) {
  w.Laid = false;
  switch (app.st.Flap_Type[app.st.Airfoil]) {
    case flap::Simple_Top: Type_1_Hinge(app, w); break;
    case flap::Simple_Bottom: Type_2_Hinge(app, w); break;
    case flap::Simple_Centerline: Type_3_Hinge(app, w); break;
    case flap::Frise_Top: Type_4_Hinge(app, w); break;
    case flap::Frise_Bottom:
    case flap::Frise_Variable: Type_5and6_Hinge(app, w); break;
    case flap::Simple_Flap: Type_7_Hinge(app, w); break;
    default: break;
  }
}

void Type_1_Hinge(App& app, Hinge_Work& w) {
  Builder(app, "Form23.Type_1_Hinge", [&](const Undeflected& u, double delta) {
    if (delta < 0) {
      Lower_Junction(app, w);
    } else {
      At_Nearest(w.Lower_Nearest, w.Lower_J, w.Lower_S);
    }
    const Surface_Seam lower = Seam(w.Lower_J, w.Lower_S, Spacing(u.Lower_Interval(w.Lower_J.x), 0.25), delta >= 0);
    const Surface_Seam upper = Hinge_Seam(Spacing(u.Upper_Interval_Aft_Of(app.st.Hinge_X[app.st.Airfoil]), 0.25));
    Lay_Contour(app, w, lower, upper);
  });
}

void Type_2_Hinge(App& app, Hinge_Work& w) {
  Builder(app, "Form23.Type_2_Hinge", [&](const Undeflected& u, double delta) {
    const Surface_Seam lower = Hinge_Seam(Spacing(u.Lower_Interval(app.st.Hinge_X[app.st.Airfoil]), 0.25));
    const Surface_Seam upper = Closing_Upper_Seam(app, w, u, delta);
    Lay_Contour(app, w, lower, upper);
  });
}

void Type_3_Hinge(App& app, Hinge_Work& w) {
  Builder(app, "Form23.Type_3_Hinge", [&](const Undeflected& u, double delta) {
    if (delta <= 0) {
      Lower_Junction(app, w);
    } else {
      At_Nearest(w.Lower_Nearest, w.Lower_J, w.Lower_S);
    }
    const Surface_Seam lower = Seam(w.Lower_J, w.Lower_S, Spacing(u.Lower_Interval(w.Lower_J.x), 0.25), delta > 0);
    const Surface_Seam upper = Closing_Upper_Seam(app, w, u, delta);
    Lay_Contour(app, w, lower, upper);
  });
}

void Type_4_Hinge(App& app, Hinge_Work& w) {
  Builder(app, "Form23.Type_4_Hinge", [&](const Undeflected& u, double delta) {
    const Airfoil_Store& st = app.st;
    const int slot = st.Airfoil;
    const double chord = st.Chord[slot];
    const double break_x = st.BreakPoint_X[slot];
    w.Lower_J = w.Lower.Point_At(app, break_x);
    double source_x = break_x;
    if (delta < 0) {
      // The source whose turned image lies at the break point's x.
      for (int pass = 1; pass <= 19; ++pass) {
        const Plane_Point turned = Rotate_About_Hinge(st, w.Lower.Point_At(app, source_x), delta);
        const double change = Checked(break_x - turned.x);
        source_x += change;
        if (std::fabs(change) / chord <= 1e-6) break;
      }
    }
    w.Lower_S = w.Lower.Point_At(app, source_x);
    const Surface_Seam lower =
        Frise_Lower_Seam(w.Lower_J, w.Lower_S, Spacing(u.Lower_Interval(w.Lower_J.x), 0.125), delta);
    const Surface_Seam upper = Hinge_Seam(Spacing(u.Upper_Interval_Aft_Of(st.Hinge_X[slot]), 0.25));
    Lay_Contour(app, w, lower, upper);
  });
}

void Type_5and6_Hinge(App& app, Hinge_Work& w) {
  Builder(app, "Form23.Type_5and6_Hinge", [&](const Undeflected& u, double delta) {
    // The lower junction and source are the point at distance R ahead of the hinge.
    w.Lower_J = w.Frise_Point;
    w.Lower_S = w.Frise_Point;
    // With the trailing edge down that point turns forward and up. Where it would pass ahead
    // of the junction (a hinge well above the lower surface), the turned lower surface runs
    // into the fixed one instead: the seam is closed where they meet, as for a simple hinge,
    // rather than stepping back across the fixed surface.
    const bool closes = delta < 0 && Rotate_About_Hinge(app.st, w.Frise_Point, delta).x < w.Frise_Point.x;
    if (closes) {
      Nearest_Lower_Point(app, w);
      Lower_Junction(app, w);
    }
    Surface_Seam lower =
        Frise_Lower_Seam(w.Lower_J, w.Lower_S, Spacing(u.Lower_Interval(w.Lower_J.x), 0.125), delta);
    if (closes) lower.Step = false;
    const Surface_Seam upper = Closing_Upper_Seam(app, w, u, delta);
    Lay_Contour(app, w, lower, upper);
  });
}

void Type_7_Hinge(App& app, Hinge_Work& w) {
  Builder(app, "Form23.Type_7_Hinge", [&](const Undeflected& u, double delta) {
    At_Nearest(w.Lower_Nearest, w.Lower_J, w.Lower_S);
    At_Nearest(w.Upper_Nearest, w.Upper_J, w.Upper_S);
    const Surface_Seam lower = Seam(w.Lower_J, w.Lower_S, Spacing(u.Lower_Interval(w.Lower_J.x), 0.25), true);
    const Surface_Seam upper = Seam(w.Upper_J, w.Upper_S, Spacing(u.Upper_Interval(w.Upper_J.x), 0.25), delta < 0);
    Lay_Contour(app, w, lower, upper);
  });
}

}  // namespace corvane
