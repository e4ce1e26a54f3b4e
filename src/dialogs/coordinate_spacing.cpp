#include "dialogs/coordinate_spacing.h"

#include <algorithm>
#include <cmath>

#include "analysis/spline.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/services.h"
#include "display/airfoil_draw.h"
#include "display/main_view.h"

namespace corvane {

namespace {

constexpr RGB New_Point_Color{255, 0, 0};
constexpr double New_Point_Radius = 1;

// Points in the front half closer than this (times the chord) in x to the next point round
// the contour are not used as nodes.
constexpr double Thinning_Distance = 0.0025;
// Aft of this chord fraction the new points of each surface are moved to equal x steps.
constexpr double Equal_Steps_From = 0.3;

double Two_Pi() { return 2 * Pi; }

// The angle theta in 0 .. pi with x/c = (1 + cos theta) / 2. A point just outside the chord
// (a rounding error at the trailing edge, a nose ahead of x = 0) takes the angle of the end.
double Upper_Theta(double x_c) { return std::acos(std::clamp(2 * x_c - 1, -1.0, 1.0)); }

}  // namespace

Coordinate_Spacing_Dialog::Coordinate_Spacing_Dialog(App& app) : app_(app) {}

int Coordinate_Spacing_Dialog::Option_For_Count(int count) {
  if (count <= 50) return 0;
  if (count <= 72) return 1;
  if (count <= 90) return 2;
  if (count <= 120) return 3;
  if (count > 180) return 5;
  return 4;
}

void Coordinate_Spacing_Dialog::Form_Load() {
  Airfoil_Store& st = app_.st;
  const int count = st.Foil_Data_Count[st.Airfoil];
  number_of_points_ = "Initial number of coodinate points: " + Format(count, "0");
  if (!Calculate_Spline_Coefficients()) {
    st.Foil_Data_Count[st.Airfoil] = 0;
    Close();
    return;
  }
  Option_Click(Option_For_Count(count));
}

bool Contour_Spline::Fit(App& app, int N, std::span<const double> X, std::span<const double> Y, double chord,
                         double x_offset) {
  const double two_pi = Two_Pi();
  if (N < 2) Raise(err::Subscript);
  // From the upper trailing edge (theta 0) round the nose to the lower one (2 pi).
  theta_.assign(1, 0.0);
  y_.assign(1, 0.0);
  theta_.push_back(0);
  y_.push_back(Y[N] / chord);
  for (int n = N - 1; n >= 1; --n) {
    const double x_c = X[n] / chord + x_offset;
    if (x_c < 0 || x_c > 1) continue;
    // Point 1, the lower trailing edge, has no point after it to compare with.
    if (n > 1 && x_c <= 0.5 && std::fabs(X[n] - X[n - 1]) <= Thinning_Distance * chord) continue;
    double theta = Upper_Theta(x_c);
    if (n == 1 || X[n] < X[n - 1]) theta = two_pi - theta;
    theta_.push_back(theta);
    y_.push_back(Y[n] / chord);
  }
  if (y_.back() != Y[1] / chord) {
    theta_.push_back(two_pi);
    y_.push_back(Y[1] / chord);
  }
  if (theta_.back() == 0) theta_.back() = two_pi;
  nodes_ = static_cast<int>(theta_.size()) - 1;

  // A spline in theta needs its nodes in order round the contour.
  if (nodes_ < 2) return false;
  for (int j = 2; j <= nodes_; ++j) {
    if (!(theta_[j] > theta_[j - 1])) return false;
  }
  const double slope_1 = Divide(y_[2] - y_[1], theta_[2] - theta_[1]);
  const double slope_n = Divide(y_[nodes_] - y_[nodes_ - 1], theta_[nodes_] - theta_[nodes_ - 1]);
  ypp_.assign(theta_.size(), 0.0);
  Clamped_Spline_Coefficients(app, nodes_, theta_, y_, slope_1, slope_n, ypp_);
  return std::all_of(ypp_.begin(), ypp_.end(), [](double v) { return std::isfinite(v); });
}

double Contour_Spline::Y_At(App& app, double theta) const { return Spline_Fit(app, nodes_, theta_, y_, ypp_, theta); }

void Contour_Spline::Sample(App& app, int M, double x_first, double y_first, double x_last, double y_last,
                            std::vector<double>& x, std::vector<double>& y) const {
  if (M < 3) Raise(err::Subscript);
  x.assign(static_cast<std::size_t>(M) + 1, 0.0);
  y.assign(x.size(), 0.0);
  x[1] = x_first;
  y[1] = y_first;
  x[M] = x_last;
  y[M] = y_last;
  // Uniform in theta from the upper trailing edge over the nose (theta = pi at point
  // (M + 1) / 2) to the lower trailing edge.
  const double step = Two_Pi() / (M - 1);
  for (int k = M - 1; k >= 2; --k) {
    const double theta = (M - k) * step;
    x[k] = (1 + std::cos(theta)) / 2;
    y[k] = Y_At(app, theta);
  }

  // Aft of 30 per cent each surface gets equal x steps between its trailing edge and the
  // new point nearest 30 per cent.
  int P = M;
  while (P > 1 && x[P - 1] >= Equal_Steps_From) --P;
  for (int k = P + 1; k <= M - 1; ++k) {
    x[k] = x[P] + (x[M] - x[P]) * (k - P) / (M - P);
    y[k] = Y_At(app, Upper_Theta(x[k]));
  }
  int Q = 1;
  while (Q < M && x[Q + 1] >= Equal_Steps_From) ++Q;
  for (int k = 2; k <= Q - 1; ++k) {
    x[k] = x[1] + (x[Q] - x[1]) * (k - 1) / (Q - 1);
    y[k] = Y_At(app, Two_Pi() - Upper_Theta(x[k]));
  }
}

std::optional<Spaced_Outline> Respace_Outline(App& app, std::span<const double> x, std::span<const double> y,
                                              int count) {
  Airfoil_Store& st = app.st;
  const bool error_flag = st.Error_Flag;
  st.Error_Flag = false;
  const int N = static_cast<int>(std::min(x.size(), y.size()));
  // The outline as points 1..N with x/c = X, y/c = Y (a chord of 1 and no offset).
  std::vector<double> X(1, 0.0), Y(1, 0.0);
  X.insert(X.end(), x.begin(), x.begin() + N);
  Y.insert(Y.end(), y.begin(), y.begin() + N);
  std::vector<double> new_x, new_y;
  bool fitted = false;
  Quietly([&] {
    Contour_Spline contour;
    fitted = contour.Fit(app, N, X, Y, 1, 0);
    if (fitted) contour.Sample(app, count, X[1], Y[1], X[N], Y[N], new_x, new_y);
  });
  const bool spaced = fitted && !st.Error_Flag && static_cast<int>(new_x.size()) == count + 1 &&
                      std::all_of(new_y.begin(), new_y.end(), [](double v) { return std::isfinite(v); });
  st.Error_Flag = error_flag;
  if (!spaced) return std::nullopt;
  return Spaced_Outline{{new_x.begin() + 1, new_x.end()}, {new_y.begin() + 1, new_y.end()}};
}

bool Coordinate_Spacing_Dialog::Calculate_Spline_Coefficients() {
  Airfoil_Store& st = app_.st;
  st.Error_Flag = false;
  bool fitted = false;
  const bool ran = Dumping(app_, "Form15.Calculate_Spline_Coefficients", [&] {
    const int slot = st.Airfoil;
    fitted = contour_.Fit(app_, st.Foil_Data_Count[slot], st.Foil_X[slot], st.Foil_Y[slot], st.Chord[slot], 0.5);
  });
  if (ran && !fitted) {
    st.Error_Flag = true;
    app_.services.Message(msg::Spline_Coefficients_Failed());
  }
  if (!ran) st.Error_Flag = true;
  return !st.Error_Flag;
}

void Coordinate_Spacing_Dialog::Draw_Outline() {
  Airfoil_Store& st = app_.st;
  Output_Surface& picture = app_.picture;
  Clear_Main_View(app_);
  st.View_Scale = 0.95 * picture.Scale_Width();
  st.View_X0 = picture.Scale_Width() / 2;
  st.View_Y0 = st.Placement_Chord * picture.Scale_Height();
  Airfoil_Draw(app_, 0, picture);
}

void Coordinate_Spacing_Dialog::Calculate_Surface() {
  spaced_ = false;
  Dumping(app_, "Form15.Calculate_Surface", [&] {
    Airfoil_Store& st = app_.st;
    Draw_Outline();
    const int slot = st.Airfoil;
    const int N = st.Foil_Data_Count[slot];
    const double chord = st.Chord[slot];
    const int M = st.Spacing_Count;
    if (M < 3 || M > Max_Points || N < 2) Raise(err::Subscript);

    // Chord fractions of the new points, 1..M.
    std::vector<double> x, y;
    contour_.Sample(app_, M, st.Foil_X[slot][1] / chord + 0.5, st.Foil_Y[slot][1] / chord,
                    st.Foil_X[slot][N] / chord + 0.5, st.Foil_Y[slot][N] / chord, x, y);

    // The trailing-edge points stay exactly as they were.
    st.Spaced_X[1] = st.Foil_X[slot][1];
    st.Spaced_Y[1] = st.Foil_Y[slot][1];
    for (int k = 2; k <= M - 1; ++k) {
      st.Spaced_X[k] = Checked((x[k] - 0.5) * chord);
      st.Spaced_Y[k] = Checked(y[k] * chord);
    }
    st.Spaced_X[M] = st.Foil_X[slot][N];
    st.Spaced_Y[M] = st.Foil_Y[slot][N];
    spaced_ = !st.Error_Flag;  // a spline evaluation that failed sets the flag
  });
}

void Coordinate_Spacing_Dialog::Mark_Points() {
  Quietly([&] {
    const Airfoil_Store& st = app_.st;
    const int slot = st.Airfoil;
    const double chord = st.Chord[slot];
    for (int k = 1; k <= st.Spacing_Count; ++k) {
      const double x_c = st.Spaced_X[k] / chord + 0.5;
      const double y_c = st.Spaced_Y[k] / chord;
      app_.picture.Circle((x_c - 0.5) * st.View_Scale + st.View_X0, -y_c * st.View_Scale + st.View_Y0,
                          New_Point_Radius, New_Point_Color);
    }
  });
}

void Coordinate_Spacing_Dialog::Option_Click(int index) {
  if (index < 0 || index >= Option_Count) return;
  option_selected_ = index;
  app_.st.Spacing_Count = static_cast<std::int16_t>(Option_Points[static_cast<std::size_t>(index)]);
  Calculate_Surface();
  if (spaced_) Mark_Points();
}

void Coordinate_Spacing_Dialog::DoubleSurface_Click() {
  Airfoil_Store& st = app_.st;
  const int slot = st.Airfoil;
  const int N = st.Foil_Data_Count[slot];
  if (N > Largest_Doubled) return;
  spaced_ = false;
  option_selected_ = -1;
  Dumping(app_, "Form15.DoubleSurface_Click", [&] {
    if (N < 2) Raise(err::Subscript);
    st.Spacing_Count = static_cast<std::int16_t>(2 * N - 1);
    Draw_Outline();
    const double chord = st.Chord[slot];
    const Point_Array& X = st.Foil_X[slot];
    const Point_Array& Y = st.Foil_Y[slot];
    // Every old point n becomes point 2n - 1.
    for (int n = 1; n <= N; ++n) {
      st.Spaced_X[2 * n - 1] = X[n];
      st.Spaced_Y[2 * n - 1] = Y[n];
    }
    // Half-way in x between old points n and n + 1, on the contour spline. The new point
    // lies on the lower surface where x falls from old point n to old point n + 1, and
    // always between the first two points.
    for (int n = 1; n <= N - 1; ++n) {
      const double x = (X[n] + X[n + 1]) / 2;
      double theta = Upper_Theta(x / chord + 0.5);
      if (n == 1 || x > X[n + 1]) theta = Two_Pi() - theta;
      st.Spaced_X[2 * n] = x;
      st.Spaced_Y[2 * n] = Checked(contour_.Y_At(app_, theta) * chord);
    }
    spaced_ = !st.Error_Flag;
  });
  if (spaced_) Mark_Points();
}

void Coordinate_Spacing_Dialog::OK_Click() {
  Airfoil_Store& st = app_.st;
  if (spaced_) {
    const int slot = st.Airfoil;
    const int M = st.Spacing_Count;
    for (int k = 1; k <= M; ++k) {
      st.Foil_X[slot][k] = st.Spaced_X[k];
      st.Foil_Y[slot][k] = st.Spaced_Y[k];
    }
    st.Foil_Data_Count[slot] = st.Spacing_Count;
  }
  st.Dialog_OK = spaced_;
  Close();
}

void Coordinate_Spacing_Dialog::Cancel_Click() {
  app_.st.Dialog_OK = false;
  Close();
}

void Coordinate_Spacing_Dialog::mnuHelp_Click() {
  Guarded(app_, "mnuHelp_Click", [&] { Open_Help(app_, "HelpSpacing.htm"); });
}

}  // namespace corvane
