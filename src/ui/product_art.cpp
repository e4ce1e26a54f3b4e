#include "ui/product_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/constants.h"

namespace corvane::ui {

namespace {

// A cambered section (4 % camber at 40 %, 12 % thick) as a closed path in a box.
QPainterPath Section_Path(const QRectF& box) {
  const int n = 60;
  auto point = [&](double x, bool upper) {
    const double t = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                            0.1036 * x * x * x * x);
    const double m = 0.04, p = 0.4;
    const double yc = x < p ? m / (p * p) * (2 * p * x - x * x)
                            : m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
    const double y = yc + (upper ? t : -t);
    return QPointF(box.left() + x * box.width(), box.center().y() - y * box.width());
  };
  QPainterPath path;
  for (int i = 0; i <= n; ++i) {
    const double x = 0.5 * (1 + std::cos(Pi * i / n));
    if (i == 0) {
      path.moveTo(point(x, true));
    } else {
      path.lineTo(point(x, true));
    }
  }
  for (int i = 1; i <= n; ++i) path.lineTo(point(0.5 * (1 - std::cos(Pi * i / n)), false));
  path.closeSubpath();
  return path;
}

}  // namespace

QPixmap Product_Picture(int width, int height) {
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(16, 40, 96));
  sky.setColorAt(1, QColor(92, 150, 210));
  p.fillRect(pixmap.rect(), sky);
  // Streamlines bending over the section.
  p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, height / 200.0)));
  const QRectF section(width * 0.15, height * 0.30, width * 0.70, height * 0.25);
  for (int k = -3; k <= 3; ++k) {
    QPainterPath line;
    const double y0 = section.center().y() + k * height * 0.06;
    line.moveTo(0, y0);
    const double bend = (k >= 0 ? -1.0 : -0.6) * height * 0.05 / (1 + std::abs(k));
    line.cubicTo(width * 0.35, y0 + bend, width * 0.65, y0 + bend, width, y0 + height * 0.02);
    p.drawPath(line);
  }
  p.setPen(QPen(QColor(255, 255, 255), std::max(1.0, height / 150.0)));
  p.setBrush(QColor(230, 236, 245));
  p.drawPath(Section_Path(section));
  QFont title("Sans Serif");
  title.setBold(true);
  title.setPixelSize(std::max(8, height / 7));
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, height * 0.62, width, height * 0.2), Qt::AlignCenter, "Corvane");
  QFont sub("Sans Serif");
  sub.setPixelSize(std::max(6, height / 22));
  p.setFont(sub);
  p.drawText(QRectF(0, height * 0.80, width, height * 0.1), Qt::AlignCenter,
             "Airfoil design and analysis  -  version 2.2");
  return pixmap;
}

QIcon Product_Icon() {
  QIcon icon;
  for (int size : {16, 32, 64, 128}) {
    QPixmap pixmap(size, size);
    pixmap.fill(QColor(16, 40, 96));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 236, 245));
    p.drawPath(Section_Path(QRectF(size * 0.08, size * 0.25, size * 0.84, size * 0.5)));
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace corvane::ui
