#include "ui/painter_surface.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace corvane::ui {

namespace {
QColor To_Color(RGB c) { return QColor(c.Red, c.Green, c.Blue); }
}  // namespace

QPen Painter_Surface::Pen(RGB color) const {
  QPen pen(To_Color(color));
  pen.setWidthF(std::max(1, draw_width_));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void Painter_Surface::Line(double x1, double y1, double x2, double y2, RGB color) {
  const QPen pen = Pen(color);
  Paint([=](QPainter& p) {
    p.setPen(pen);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  });
  current_x_ = x2;
  current_y_ = y2;
}

void Painter_Surface::Circle(double x, double y, double radius, RGB color) {
  const QPen pen = Pen(color);
  Paint([=](QPainter& p) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, y), radius, radius);
  });
}

double Painter_Surface::Text_Width(const std::string& text) const {
  return QFontMetricsF(font_, &Metrics_Device()).horizontalAdvance(QString::fromStdString(text));
}

double Painter_Surface::Text_Height(const std::string&) const {
  return QFontMetricsF(font_, &Metrics_Device()).height();
}

void Painter_Surface::Print(const std::string& text) {
  const QFont font = font_;
  const QColor color = To_Color(fore_);
  const QPointF at(current_x_, current_y_);
  const QString qtext = QString::fromStdString(text);
  Paint([=](QPainter& p) {
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(at, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, qtext);
  });
  current_x_ = 0;
  current_y_ += Text_Height(text);
}

// ---- Image_Surface -----------------------------------------------------------------

namespace {
QFont Picture_Font() {
  QFont font("Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}
}  // namespace

Image_Surface::Image_Surface(Surface_Kind kind)
    : Painter_Surface(Picture_Font(), RGB{0, 0, 64}), kind_(kind), image_(1, 1, QImage::Format_RGB32) {
  image_.setDotsPerMeterX(3780);  // 96 dots per inch
  image_.setDotsPerMeterY(3780);
  image_.fill(Qt::white);
}

Image_Surface::~Image_Surface() { End_Painting(); }

void Image_Surface::End_Painting() {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
}

void Image_Surface::Paint(const std::function<void(QPainter&)>& operation) {
  if (width_ <= 0 || height_ <= 0) return;
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->translate(0.5, 0.5);  // pixel centres: one-pixel lines stay crisp
  }
  operation(*painter_);
  Changed();
}

void Image_Surface::Clear() {
  End_Painting();
  image_.fill(Qt::white);
  Home();
  Changed();
}

void Image_Surface::Resize(int width, int height, double pixel_ratio) {
  End_Painting();
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixel_ratio_ = pixel_ratio > 0 ? pixel_ratio : 1;
  const auto device = [&](int logical) { return std::max(1, static_cast<int>(std::lround(logical * pixel_ratio_))); };
  image_ = QImage(device(width_), device(height_), QImage::Format_RGB32);
  image_.setDevicePixelRatio(pixel_ratio_);
  // Text is measured at 96 dots per inch of the logical size, whatever the ratio.
  image_.setDotsPerMeterX(3780);
  image_.setDotsPerMeterY(3780);
  image_.fill(Qt::white);
  Home();
}

const QImage& Image_Surface::Image() {
  End_Painting();
  return image_;
}

bool Image_Surface::Save_Image(const QString& path, const char* format) {
  // A device cannot be replaced: it is written straight.
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) return Image().save(path, format);
  // The whole picture goes to a temporary file beside the target, which replaces it only
  // once complete; a failed write discards it.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !Image().save(&file, format)) return false;
  return file.commit();
}

// ---- Vector_Surface ----------------------------------------------------------------

namespace {

std::unique_ptr<QPaintDevice> Vector_Device(Vector_Surface::Format format, QIODevice& output, int width,
                                            int height) {
  constexpr int Dots_Per_Inch = 96;  // the pictures' own, so text measures the same
  if (format == Vector_Surface::Format::Svg) {
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&output);
    svg->setResolution(Dots_Per_Inch);
    svg->setSize(QSize(width, height));
    svg->setViewBox(QRect(0, 0, width, height));
    svg->setTitle("Corvane");
    return svg;
  }
  auto pdf = std::make_unique<QPdfWriter>(&output);
  pdf->setResolution(Dots_Per_Inch);
  pdf->setCreator("Corvane");
  const QSizeF points(width * 72.0 / Dots_Per_Inch, height * 72.0 / Dots_Per_Inch);
  pdf->setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                 QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  return pdf;
}

}  // namespace

Vector_Surface::Vector_Surface(Format format, QIODevice& device, const Image_Surface& like)
    : Painter_Surface(like.Font(), like.Fore_Color()),
      kind_(like.Kind()),
      width_(std::max(1, static_cast<int>(like.Scale_Width()))),
      height_(std::max(1, static_cast<int>(like.Scale_Height()))),
      device_(Vector_Device(format, device, width_, height_)) {
  Set_Draw_Width(like.Draw_Width());
  painter_.begin(device_.get());
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
}

Vector_Surface::~Vector_Surface() {
  if (painter_.isActive()) painter_.end();
}

void Vector_Surface::Paint(const std::function<void(QPainter&)>& operation) {
  if (painter_.isActive()) operation(painter_);
}

void Vector_Surface::Clear() {
  if (painter_.isActive()) painter_.fillRect(QRectF(0, 0, width_, height_), Qt::white);
  Home();
}

bool Vector_Surface::Finish() { return painter_.isActive() && painter_.end(); }

// ---- Printer_Surface ---------------------------------------------------------------

namespace {
QFont Printer_Font() {
  QFont font("Courier New");
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(10);
  return font;
}
}  // namespace

Printer_Surface::Printer_Surface() : Painter_Surface(Printer_Font(), Black), printer_(QPrinter::HighResolution) {}

void Printer_Surface::Clear() { Discard(); }

double Printer_Surface::Scale_Width() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

double Printer_Surface::Scale_Height() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

void Printer_Surface::Set_Landscape(bool landscape) {
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void Printer_Surface::New_Page() {
  QPrinter* printer = &printer_;
  operations_.push_back([printer](QPainter&) { printer->newPage(); });
  Home();
}

bool Printer_Surface::Print_Page() {
  QPainter painter;
  if (!painter.begin(&printer_)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  for (const auto& operation : operations_) operation(painter);
  painter.end();
  Discard();
  return true;
}

}  // namespace corvane::ui
