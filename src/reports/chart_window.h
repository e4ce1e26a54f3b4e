// The chart window: one chart (alpha plot, drag polar or surface velocity versus chord) on
// its picture, the menus "&Print", "&Save" and "&Help", and the pointer read-out, a small
// window "Results" that shows the results under the pointer while the left button is held
// down over the plot frame.
//
// The window opens modally, as high as the main window and 17/22 of that wide, Offset_Twips
// below and right of the main window's top-left corner. Its picture fills the inner area
// from 1 % to 99 % of the width and 2 % to 98 % of the height, and is drawn in pixels.
//
// The chart shown is the one whose View menu entry carries its check mark.
#pragma once

#include <string>

#include "core/app.h"
#include "core/dialog.h"
#include "reports/chart_readout.h"
#include "reports/charts.h"

namespace corvane {

class Output_Surface;

// The chart that the chart window shows: the View entry carrying its check mark.
Chart_Kind Shown_Chart(const Airfoil_Store& st);

class Chart_Window_Dialog : public Modal_Dialog {
 public:
  static constexpr int Offset_Twips = 30;
  static constexpr double Width_Per_Height = 17.0 / 22.0;
  // Mouse buttons as the pointer events report them.
  static constexpr int Left_Button = 1, Right_Button = 2, Middle_Button = 4;

  struct Box {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const Box&, const Box&) = default;
  };

  explicit Chart_Window_Dialog(App& app);
  std::string Caption() const override;

  // ---- Controls ----
  Chart_Kind Chart() const { return Shown_Chart(app_.st); }
  bool Print_Enabled() const { return print_enabled_; }
  bool Save_Enabled() const { return save_enabled_; }
  // The picture's place in the inner area, in pixels.
  const Box& Picture_Box() const { return picture_box_; }
  const Readout_Window& Readout() const { return readout_; }
  // The read-out's font.
  static constexpr const char* Readout_Font_Family = "Courier New";
  static constexpr double Readout_Font_Size = 8.25;

  // ---- Events ----
  // Opening: no print asked for yet, "&Print" and "&Save" enabled, no read-out.
  void Form_Load() override;
  // The window's inner area changed to width x height pixels.
  void Form_Resize(int width, int height, bool minimized);
  // The window's outer size in twips (the read-out is placed against it).
  void Window_Size(int width, int height);
  // The picture has its size: the chart is drawn on it. The picture stays the chart's until
  // the window closes.
  void Picture_Resize(Output_Surface& picture);
  // Pointer events on the picture, in its pixels; `button` is the button pressed (down,
  // up) or the buttons held (move). Only the left button reads out.
  void Picture_MouseDown(int button, double x, double y);
  void Picture_MouseMove(int button, double x, double y);
  void Picture_MouseUp(int button, double x, double y);
  // "&Print": asks for the chart to be printed and closes; the command that opened the
  // window prints once it has closed.
  void mnuPrint_Click();
  // "&Save": saves the picture as a bitmap, PNG, SVG or PDF file.
  void mnuSaveImage_Click();
  void mnuHelp_Click();
  // The window closes: the read-out goes with it.
  void Form_Unload();

 private:
  void Read_Out(double x, double y);

  App& app_;
  Output_Surface* picture_ = nullptr;
  bool print_enabled_ = false;
  bool save_enabled_ = false;
  Box picture_box_;
  int window_width_ = 0;
  int window_height_ = 0;
  Readout_Window readout_;
};

// View > "Alpha Plot ...": the alpha plot of the loaded airfoils, when the selected slot
// holds one.
void mnuGraphVsAlpha_Click(App& app);
// View > "Drag Polar ...": the drag polar, in viscous mode only.
void mnuLiftVsDrag_Click(App& app);
// View > "Surface Velocity vs Chord ...": the selected airfoil's surface velocity chart,
// when the selected slot holds one.
void mnuGraphVelocityVsAirfoil_Click(App& app);

// Draws a chart on the printer page in portrait orientation and finishes the print job.
void Print_Chart(App& app, Chart_Kind kind);

}  // namespace corvane
