// The window's charts as files: a chart picture that keeps what is drawn on it, written as
// SVG, PNG or PDF. Text is set in Liberation Sans Bold, which has the metrics of the PDF
// reader's Helvetica-Bold and of Arial, so the three files place every text alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/output_surface.h"
#include "reports/charts.h"

namespace corvane::cli {

// The picture's size in pixels: the chart window's 17 : 22.
inline constexpr int Chart_Width = 680, Chart_Height = 880;

// A chart picture that keeps its drawing as a list of primitives.
class Picture_File_Surface : public Output_Surface {
 public:
  struct Primitive {
    enum class Kind { Line, Circle, Text };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle: centre and radius in x2
    RGB color;
    int width = 1;
    double font_pixels = 0;  // text: the font's size, and its baseline in y1
    std::string text;
  };

  // Throws Run_Failed when the font cannot be loaded.
  Picture_File_Surface(int width, int height);
  ~Picture_File_Surface() override;
  Picture_File_Surface(const Picture_File_Surface&) = delete;
  Picture_File_Surface& operator=(const Picture_File_Surface&) = delete;

  Surface_Kind Kind() const override { return Surface_Kind::Chart_Picture; }
  void Clear() override;
  double Scale_Width() const override { return width_; }
  double Scale_Height() const override { return height_; }
  void Set_Draw_Width(int pixels) override { draw_width_ = pixels; }
  int Draw_Width() const override { return draw_width_; }
  void Set_Fore_Color(RGB color) override { fore_ = color; }
  RGB Fore_Color() const override { return fore_; }
  void Line(double x1, double y1, double x2, double y2) override { Line(x1, y1, x2, y2, fore_); }
  void Line(double x1, double y1, double x2, double y2, RGB color) override;
  void Circle(double x, double y, double radius, RGB color) override;
  double Current_X() const override { return current_x_; }
  double Current_Y() const override { return current_y_; }
  void Set_Current_X(double x) override { current_x_ = x; }
  void Set_Current_Y(double y) override { current_y_ = y; }
  double Text_Width(const std::string& text) const override;
  double Text_Height(const std::string& text) const override;
  void Print(const std::string& text) override;
  void Set_Font_Size(double points) override { font_points_ = points; }
  double Font_Size() const override { return font_points_; }
  void Set_Font_Bold(bool) override {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<Primitive>& Primitives() const { return primitives_; }

  // The picture in pixels, 3 bytes (red, green, blue) a pixel, rows from the top.
  std::vector<std::uint8_t> Pixels() const;

 private:
  double Font_Pixels() const;
  struct Font;
  Font* font_;
  int width_, height_;
  int draw_width_ = 1;
  RGB fore_{};
  double current_x_ = 0, current_y_ = 0;
  double font_points_ = 8.25;
  std::vector<Primitive> primitives_;
};

std::string Svg_Text(const Picture_File_Surface& picture);
std::string Pdf_Text(const Picture_File_Surface& picture);
std::string Png_Bytes(const Picture_File_Surface& picture);

// Draws the chart on a picture of its own, as the chart window does, and gives the file by
// the extension of `path` (.svg, .png or .pdf). Throws Run_Failed when the chart could not
// be drawn (its message was shown) or the font cannot be loaded.
std::string Chart_File(App& app, Chart_Kind kind, const std::string& path);

}  // namespace corvane::cli
