// Output surfaces for the window system: the shared QPainter-based drawing, the kept image
// of the main and chart pictures, the vector pages (SVG, PDF) a picture is saved as, and the
// printer page.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <vector>

#include "core/output_surface.h"

namespace corvane::ui {

// Drawing state and operations shared by the image and the printer surfaces. Subclasses
// say where the drawing goes (Paint) and how text is measured (Metrics_Device).
class Painter_Surface : public Output_Surface {
 public:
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
  void Set_Font_Size(double points) override { font_.setPointSizeF(points); }
  double Font_Size() const override { return font_.pointSizeF(); }
  void Set_Font_Bold(bool bold) override { font_.setBold(bold); }
  void Set_Font_Family(const QString& family) { font_.setFamily(family); }
  // The font text is drawn and measured in.
  const QFont& Font() const { return font_; }

 protected:
  Painter_Surface(QFont font, RGB fore) : font_(std::move(font)), fore_(fore) {}
  // Runs a drawing operation on the surface's painter.
  virtual void Paint(const std::function<void(QPainter&)>& operation) = 0;
  // The device whose resolution text is measured against.
  virtual const QPaintDevice& Metrics_Device() const = 0;
  void Home() {
    current_x_ = 0;
    current_y_ = 0;
  }
  QPen Pen(RGB color) const;

 private:
  QFont font_;
  RGB fore_;
  int draw_width_ = 1;
  double current_x_ = 0;
  double current_y_ = 0;
};

// The main picture and the chart picture: the drawing is kept in an image, shown again
// without redrawing when uncovered, and can be saved as a bitmap. The image holds the
// screen's device pixels: its logical size (the scale width and height every drawing routine
// works in) times the device pixel ratio, so the picture stays sharp on dense screens.
class Image_Surface : public Painter_Surface {
 public:
  explicit Image_Surface(Surface_Kind kind);
  ~Image_Surface() override;

  Surface_Kind Kind() const override { return kind_; }
  void Clear() override;
  double Scale_Width() const override { return width_; }
  double Scale_Height() const override { return height_; }

  // New logical size in pixels, drawn at `pixel_ratio` device pixels per pixel; a size of
  // zero or less keeps an empty picture.
  void Resize(int width, int height, double pixel_ratio = 1);
  double Pixel_Ratio() const { return pixel_ratio_; }
  // Called whenever the kept drawing changes (so the widget showing it can repaint, also
  // while a modal dialog draws on it). Empty: nobody is told.
  void Set_Change_Handler(std::function<void()> handler) { on_change_ = std::move(handler); }
  // The kept drawing, ready to be shown.
  const QImage& Image();
  // Writes the kept drawing as a bitmap file, whole or not at all; false when it failed.
  bool Save_Bitmap(const QString& path) { return Save_Image(path, "BMP"); }
  // The same in a raster format Qt writes ("BMP", "PNG").
  bool Save_Image(const QString& path, const char* format);

 protected:
  void Paint(const std::function<void(QPainter&)>& operation) override;
  const QPaintDevice& Metrics_Device() const override { return image_; }

 private:
  void End_Painting();
  void Changed() const {
    if (on_change_) on_change_();
  }

  Surface_Kind kind_;
  std::function<void()> on_change_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  int width_ = 0;
  int height_ = 0;
  double pixel_ratio_ = 1;
};

// A picture drawn anew as vectors: an SVG or PDF page of a picture's size, which the drawing
// routines draw on as on the picture itself (same kind, size, font and text metrics).
class Vector_Surface : public Painter_Surface {
 public:
  enum class Format { Svg, Pdf };
  // Writes to `device` (open for writing) when finished; `like` gives kind, size and font.
  Vector_Surface(Format format, QIODevice& device, const Image_Surface& like);
  ~Vector_Surface() override;

  Surface_Kind Kind() const override { return kind_; }
  void Clear() override;
  double Scale_Width() const override { return width_; }
  double Scale_Height() const override { return height_; }
  // Ends the page and writes it; false when the device could not take it.
  bool Finish();

 protected:
  void Paint(const std::function<void(QPainter&)>& operation) override;
  const QPaintDevice& Metrics_Device() const override { return *device_; }

 private:
  Surface_Kind kind_;
  int width_;
  int height_;
  std::unique_ptr<QPaintDevice> device_;
  QPainter painter_;
};

// The printer page. Drawing is recorded and played onto the printer when the document is
// ended; discarding the page drops the recording.
class Printer_Surface : public Painter_Surface {
 public:
  Printer_Surface();
  Surface_Kind Kind() const override { return Surface_Kind::Printer; }
  void Clear() override;
  double Scale_Width() const override;
  double Scale_Height() const override;

  QPrinter& Printer() { return printer_; }
  void Discard() { operations_.clear(); Home(); }
  void Set_Landscape(bool landscape);
  // What is drawn next goes on a new page, from the top left.
  void New_Page();
  // Plays the recorded pages onto the printer. Returns false when the printer failed.
  bool Print_Page();

 protected:
  void Paint(const std::function<void(QPainter&)>& operation) override { operations_.push_back(operation); }
  const QPaintDevice& Metrics_Device() const override { return printer_; }

 private:
  QPrinter printer_;
  std::vector<std::function<void(QPainter&)>> operations_;
};

}  // namespace corvane::ui
