// Finding a dialog's widgets by name or caption, and counting drawn pixels of a picture, for the
// window tests.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QtGlobal>

namespace corvane::testing {

// The dialog's widget of type W with the object name `name`; the test stops when there is none.
template <class W>
W* Child(QDialog* dialog, const char* name) {
  W* widget = dialog->findChild<W*>(name);
  if (widget == nullptr) qFatal("no widget %s", name);
  return widget;
}

// The text of the dialog's label `name`.
inline QString Text(QDialog* dialog, const char* name) { return Child<QLabel>(dialog, name)->text(); }

// The dialog's button or option with the caption `text`.
inline QAbstractButton* Button(QDialog* dialog, const QString& text) {
  for (auto* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->text() == text) return button;
  }
  qFatal("no button %s", qPrintable(text));
}

// How many pixels of the picture satisfy `match(QColor)`.
template <class Match>
int Pixels_Where(const QImage& image, Match match) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (match(image.pixelColor(x, y))) ++count;
    }
  }
  return count;
}

// How many pixels of the picture are not white.
inline int Drawn_Pixels(const QImage& image) {
  return Pixels_Where(image, [](const QColor& c) { return c != QColor(Qt::white); });
}

}  // namespace corvane::testing
