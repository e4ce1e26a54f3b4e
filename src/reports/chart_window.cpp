/*
 * Runs the chart window and the View commands that open it. A command sets one View check mark and
 * shows the dialog modally; Caption, every redraw, the save and the help all read the chart kind
 * from that mark, so it must stay set until the window returns. Once Picture_Resize has handed
 * over the picture surface, left-button pointer events redraw the chart and overlay a cursor line,
 * its value and the read-out texts. "&Print" only sets Print_Requested and closes the window, and
 * Open_Chart prints after the modal call returns.
 */
#include "reports/chart_window.h"

#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/messages.h"
#include "core/output_surface.h"
#include "core/services.h"
#include "reports/chart_frame.h"
#include "reports/picture_commands.h"
#include "reports/printing.h"
#include "reports/report_values.h"

namespace corvane {

namespace {

constexpr RGB Cursor_Color{128, 0, 0};

// Returns a reference to the store flag behind a chart's View entry, so callers can both set and
// clear it; Velocity, or any value outside the three kinds, maps to the velocity flag.
bool& Check_Mark(Airfoil_Store& st, Chart_Kind kind) {
  switch (kind) {
    case Chart_Kind::Alpha_Plot: return st.mnuGraphVsAlpha;
    case Chart_Kind::Drag_Polar: return st.mnuLiftVsDrag;
    case Chart_Kind::Velocity: break;
  }
  return st.mnuGraphVelocityVsAirfoil;
}

// Writes a text in the cursor colour with its top-left corner at (x, y).
void Cursor_Text(Output_Surface& surface, const std::string& text, double x, double y) {
  // The colour is restored to black afterwards, so later output on the same surface is not drawn
  // in the cursor colour.
  surface.Set_Fore_Color(Cursor_Color);
  surface.Set_Current_X(x);
  surface.Set_Current_Y(y);
  surface.Print(text);
  surface.Set_Fore_Color(Black);
}

// The chart-opening sequence: the check mark tells the window which chart it shows while
// it is open; a print asked for in the window follows once it has closed.
void Open_Chart(App& app, Chart_Kind kind) {
  Airfoil_Store& st = app.st;
  bool& mark = Check_Mark(st, kind);
  // The mark has to be set before the dialog is built and shown, because Shown_Chart reads it for
  // the caption and for every drawing.
  mark = true;
  Chart_Window_Dialog dialog(app);
  app.services.Show_Modal(dialog);
  app.services.Yield();
  // Print_Requested is set only by mnuPrint_Click. It is cleared whether or not it was set, so the
  // next opening starts without a pending print.
  if (st.Print_Requested) Print_Chart(app, kind);
  st.Print_Requested = false;
  mark = false;
}

void Chart_Command(App& app, Chart_Kind kind, std::string_view routine, bool available) {
  // When the command is unavailable, the guarded body does nothing and no window opens.
  Guarded(app, routine, [&] {
    if (available) Open_Chart(app, kind);
  });
  // The mark is cleared again outside the guard, so it cannot stay set if the guarded body stopped
  // before Open_Chart cleared it.
  Check_Mark(app.st, kind) = false;
}

}  // namespace

// With several marks set, the alpha plot wins over the polar; with none set, the velocity chart is
// reported.
Chart_Kind Shown_Chart(const Airfoil_Store& st) {
  if (st.mnuGraphVsAlpha) return Chart_Kind::Alpha_Plot;
  if (st.mnuLiftVsDrag) return Chart_Kind::Drag_Polar;
  return Chart_Kind::Velocity;
}

Chart_Window_Dialog::Chart_Window_Dialog(App& app) : app_(app) {}

std::string Chart_Window_Dialog::Caption() const {
  switch (Chart()) {
    case Chart_Kind::Alpha_Plot: return "Alpha Plot";
    case Chart_Kind::Drag_Polar: return "Drag Polar";
    case Chart_Kind::Velocity: break;
  }
  return "Surface Velocity vs Chord";
}

void Chart_Window_Dialog::Form_Load() {
  // Clears any print request left over from an earlier opening.
  app_.st.Print_Requested = false;
  print_enabled_ = true;
  save_enabled_ = true;
  readout_ = {};
}

void Chart_Window_Dialog::Form_Resize(int width, int height, bool minimized) {
  // A minimized window keeps the last picture box.
  if (minimized) return;
  // Each edge is rounded separately. A width of 800 gives Left 8 and Width lround(792) - 8 = 784;
  // a height of 600 gives Top 12 and Height 588 - 12 = 576.
  const auto part = [](int whole, double fraction) { return static_cast<int>(std::lround(whole * fraction)); };
  picture_box_.Left = part(width, 0.01);
  picture_box_.Top = part(height, 0.02);
  picture_box_.Width = part(width, 0.99) - picture_box_.Left;
  picture_box_.Height = part(height, 0.98) - picture_box_.Top;
}

void Chart_Window_Dialog::Window_Size(int width, int height) {
  window_width_ = width;
  window_height_ = height;
}

void Chart_Window_Dialog::Picture_Resize(Output_Surface& picture) {
  // Until this first call the pointer events and the save do nothing, because they all check
  // picture_.
  picture_ = &picture;
  Draw_Chart(app_, Chart(), picture);
}

void Chart_Window_Dialog::Picture_MouseDown(int button, double x, double y) {
  // The button must equal Left_Button exactly, so a move with left and right held (3) reads
  // nothing out.
  if (button == Left_Button) Read_Out(x, y);
}

void Chart_Window_Dialog::Picture_MouseMove(int button, double x, double y) {
  if (button == Left_Button) Read_Out(x, y);
}

void Chart_Window_Dialog::Picture_MouseUp(int button, double, double) {
  if (button != Left_Button) return;
  // Redrawing the chart erases the cursor; the read-out is then hidden and its texts emptied.
  if (picture_ != nullptr) Draw_Chart(app_, Chart(), *picture_);
  readout_.Visible = false;
  readout_.Interpolate_Text.clear();
  readout_.Specific_Text = {};
}

void Chart_Window_Dialog::Read_Out(double x, double y) {
  if (picture_ == nullptr) return;
  Output_Surface& picture = *picture_;
  const Airfoil_Store& st = app_.st;
  const Chart_Kind kind = Chart();
  const double w = picture.Scale_Width();
  const double h = picture.Scale_Height();
  // The half is taken at every call. With h = 500, y = 300 counts as the lower half because it is
  // above 275.
  const bool lower_half = y > 0.55 * h;
  if (!Inside_Frame(x, y, picture)) {
    readout_.Visible = false;
  } else if (!readout_.Visible) {
    // The layout is computed only when the read-out first becomes visible, so it stays in place
    // while the pointer is dragged.
    readout_ = Readout_Layout(st, kind, window_width_, window_height_, lower_half);
  }
  // The chart drawn again erases the previous cursor.
  Draw_Chart(app_, kind, picture);
  if (!readout_.Visible) return;
  Quietly([&] {
    picture.Set_Draw_Width(Parameter_Width(st, picture));
    switch (kind) {
      case Chart_Kind::Alpha_Plot: {
        // Vertical cursor from 0.15h to 0.95h, with its label centred on x just below the bottom
        // end, 1.05 text heights down.
        const double alpha = Pointer_Angle(st, x, w);
        const std::string text = Format(alpha, "0.0");
        picture.Line(x, 0.15 * h, x, 0.95 * h, Cursor_Color);
        Cursor_Text(picture, text, x - picture.Text_Width(text) / 2, 0.95 * h + 1.05 * picture.Text_Height(text));
        readout_.Interpolate_Text = "Angle of Attack: " + text;
        // One label per loaded slot, indexed by the slot number.
        for (const int s : Loaded_Slots(st)) {
          readout_.Specific_Text[static_cast<std::size_t>(s)] = Alpha_Readout_Label(st, s, alpha);
        }
        break;
      }
      case Chart_Kind::Drag_Polar: {
        const double lift = Pointer_Lift(st, y, h);
        const std::string text = Format(lift, "0.000");
        // Horizontal cursor from 0.1w to 0.9w at the pointer. Its label starts a quarter of its
        // own width right of 0.9w and is centred vertically on the line.
        picture.Line(0.1 * w, y, 0.9 * w, y, Cursor_Color);
        Cursor_Text(picture, text, 0.9 * w + picture.Text_Width(text) / 4, y - picture.Text_Height(text) / 2);
        readout_.Interpolate_Text = "Coefficient of Lift " + text;
        for (const int s : Loaded_Slots(st)) {
          readout_.Specific_Text[static_cast<std::size_t>(s)] = Polar_Readout_Label(st, s, lift);
        }
        break;
      }
      case Chart_Kind::Velocity: {
        const double chord = Pointer_Chord(x, w);
        const std::string text = Format(chord, "0.0");
        const double line = picture.Text_Height(text);
        const double left = x - picture.Text_Width(text) / 2;
        // The cursor spans only the pointer's half of the frame. Its label goes one line below
        // 0.95h in the lower half, or two lines above 0.15h in the upper half.
        if (lower_half) {
          picture.Line(x, 0.55 * h, x, 0.95 * h, Cursor_Color);
          Cursor_Text(picture, text, left, 0.95 * h + line);
        } else {
          picture.Line(x, 0.15 * h, x, 0.55 * h, Cursor_Color);
          Cursor_Text(picture, text, left, 0.15 * h - 2 * line);
        }
        readout_.Interpolate_Text = "Chord Location: " + text;
        // Only entry 0 is filled; the flag passed is true for the upper surface.
        readout_.Specific_Text[0] = Velocity_Readout_Label(st, chord, !lower_half);
        break;
      }
    }
  });
}

void Chart_Window_Dialog::mnuPrint_Click() {
  if (!print_enabled_) return;
  app_.st.Print_Requested = true;
  // Hides the read-out before closing; Open_Chart prints the chart once the modal call returns.
  readout_.Visible = false;
  Close();
}

void Chart_Window_Dialog::mnuSaveImage_Click() {
  if (!save_enabled_ || picture_ == nullptr) return;
  Guarded(app_, "mnuSaveImage_Click", [&] {
    const Chart_Kind kind = Chart();
    // The save redraws the same chart kind on the saved page. A cancelled or successful save shows
    // no message.
    const Image_Save saved = Save_Picture_Image(app_, *picture_, Chart_Image_Name(app_.st, kind),
                                                [&](Output_Surface& page) { Draw_Chart(app_, kind, page); });
    if (saved.outcome == Image_Save::Outcome::Name_Refused) app_.services.Message(msg::Invalid_File_Name());
    if (saved.outcome == Image_Save::Outcome::Not_Written) app_.services.Message(msg::File_Not_Written(saved.path));
  });
}

void Chart_Window_Dialog::mnuHelp_Click() {
  Guarded(app_, "mnuHelp_Click", [&] {
    switch (Chart()) {
      case Chart_Kind::Alpha_Plot: Open_Help(app_, "HelpAOAPlot.htm"); break;
      case Chart_Kind::Drag_Polar: Open_Help(app_, "HelpDragPolar.htm"); break;
      case Chart_Kind::Velocity: Open_Help(app_, "HelpVelocity.htm"); break;
    }
  });
}

// Dropping the picture makes any pointer event arriving after closing return at once.
void Chart_Window_Dialog::Form_Unload() {
  readout_.Visible = false;
  picture_ = nullptr;
}

void mnuGraphVsAlpha_Click(App& app) {
  // The alpha plot and the velocity chart need the selected slot filled; the drag polar needs
  // viscous mode instead.
  Chart_Command(app, Chart_Kind::Alpha_Plot, "mnuGraphVsAlpha_Click", app.st.Current_Filled());
}

void mnuLiftVsDrag_Click(App& app) {
  Chart_Command(app, Chart_Kind::Drag_Polar, "mnuLiftVsDrag_Click", app.st.mnuViscous);
}

void mnuGraphVelocityVsAirfoil_Click(App& app) {
  Chart_Command(app, Chart_Kind::Velocity, "mnuGraphVelocityVsAirfoil_Click", app.st.Current_Filled());
}

void Print_Chart(App& app, Chart_Kind kind) {
  Services& services = app.services;
  // Discards any earlier page first, then resets portrait mode and the pen to the top-left corner
  // in black before drawing. The font size is left as it is.
  services.Printer_Discard();
  services.Printer_Set_Landscape(false);
  Output_Surface& page = services.Printer();
  page.Set_Font_Bold(false);
  page.Set_Fore_Color(Black);
  page.Set_Current_X(0);
  page.Set_Current_Y(0);
  Draw_Chart(app, kind, page);
  GenericPrint(app);
}

}  // namespace corvane
