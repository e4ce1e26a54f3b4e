// The drawing surface: the main picture, the chart picture and the printer page offer it.
// Coordinates are pixels (printer units on the printer), origin top left, y down.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

struct RGB {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  friend bool operator==(const RGB&, const RGB&) = default;
};

inline constexpr RGB Black{0, 0, 0};
inline constexpr RGB White{255, 255, 255};

enum class Surface_Kind { Main_Picture, Chart_Picture, Printer };

class Output_Surface {
 public:
  virtual ~Output_Surface() = default;

  virtual Surface_Kind Kind() const = 0;
  // The main view's drawing uses the screen settings on the main picture, else the printer's.
  bool Is_Main_Picture() const { return Kind() == Surface_Kind::Main_Picture; }
  // Charts use the printer settings on the printer, else the screen's.
  bool Is_Printer() const { return Kind() == Surface_Kind::Printer; }
  // Erases to the background and puts the current position at the top left.
  virtual void Clear() = 0;
  virtual double Scale_Width() const = 0;
  virtual double Scale_Height() const = 0;

  virtual void Set_Draw_Width(int pixels) = 0;
  virtual int Draw_Width() const = 0;
  virtual void Set_Fore_Color(RGB color) = 0;
  virtual RGB Fore_Color() const = 0;

  // Draws a line in the fore colour and leaves the current position at (x2, y2).
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  // Draws a line in the given colour and leaves the current position at (x2, y2).
  virtual void Line(double x1, double y1, double x2, double y2, RGB color) = 0;
  // Unfilled circle.
  virtual void Circle(double x, double y, double radius, RGB color) = 0;

  virtual double Current_X() const = 0;
  virtual double Current_Y() const = 0;
  virtual void Set_Current_X(double x) = 0;
  virtual void Set_Current_Y(double y) = 0;

  virtual double Text_Width(const std::string& text) const = 0;
  virtual double Text_Height(const std::string& text) const = 0;
  // Draws the text at the current position in the fore colour, then CurrentX = 0 and
  // CurrentY moves one text line down.
  virtual void Print(const std::string& text) = 0;

  virtual void Set_Font_Size(double points) = 0;
  virtual double Font_Size() const = 0;
  virtual void Set_Font_Bold(bool bold) = 0;
};

}  // namespace corvane
