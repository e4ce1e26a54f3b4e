// A drawing surface for tests: fixed text metrics, and a record of every primitive.
#pragma once

#include <string>
#include <vector>

#include "core/output_surface.h"

namespace corvane::testing {

struct Drawn {
  enum class Kind { Line, Circle, Text, Clear } kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; circle centre in x1, y1
  double radius = 0;
  RGB color;
  int width = 1;
  std::string text;
  double font_size = 0;
};

class Recording_Surface : public Output_Surface {
 public:
  // Text metrics: every character is 0.6 x font size wide, a line 1.5 x font size high.
  explicit Recording_Surface(Surface_Kind kind = Surface_Kind::Main_Picture, double width = 1000,
                             double height = 600)
      : kind_(kind), width_(width), height_(height) {}

  std::vector<Drawn> drawn;  // since the last Clear
  int clears = 0;

  void Resize(double width, double height) {
    width_ = width;
    height_ = height;
  }
  void Reset_Recording() { drawn.clear(); }
  std::vector<Drawn> Of_Kind(Drawn::Kind kind) const;
  std::vector<std::string> Texts() const;

  Surface_Kind Kind() const override { return kind_; }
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
  double Text_Width(const std::string& text) const override { return 0.6 * font_size_ * static_cast<double>(text.size()); }
  double Text_Height(const std::string&) const override { return 1.5 * font_size_; }
  void Print(const std::string& text) override;
  void Set_Font_Size(double points) override { font_size_ = points; }
  double Font_Size() const override { return font_size_; }
  void Set_Font_Bold(bool bold) override { bold_ = bold; }

 private:
  Surface_Kind kind_;
  double width_, height_;
  int draw_width_ = 1;
  RGB fore_{0, 0, 64};
  double current_x_ = 0, current_y_ = 0;
  double font_size_ = 8.25;
  bool bold_ = true;
};

}  // namespace corvane::testing
