// Pointer events on the main picture reach the probe: pressing shows the read-out label
// where the logic puts it, dragging follows the pointer, releasing hides it, and segment
// picking shows the crosshair over a coordinate point.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include "commands/main_commands.h"
#include "core/view_geometry.h"
#include "display/main_view.h"
#include "sample_results.h"
#include "test_app.h"
#include "ui/program.h"

using corvane::Command;
namespace cmd = corvane::cmd;
using corvane::ui::Program;

namespace {

struct Shown_Program {
  corvane::testing::Temp_Folder folder;
  Program program{folder.str(), folder.str()};
  Shown_Program() {
    auto& st = *program.store;
    corvane::testing::Fill_Sample_Slot(st, 0, "Sample", 51);
    corvane::testing::Store_Sample_Results(st, 0);
    corvane::Max_Display(program.app);
    program.window->resize(1000, 700);
    program.window->show();
  }
  QWidget* Picture() { return program.window->Picture(); }
  QLabel* Label() { return program.window->Results_Label(); }
};

// A move with the given buttons held.
void Drag_To(QWidget* widget, QPoint at, Qt::MouseButtons held) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

int Count_Near(const QImage& image, QColor color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += std::abs(c.red() - color.red()) < 30 && std::abs(c.green() - color.green()) < 30 &&
               std::abs(c.blue() - color.blue()) < 30;
    }
  }
  return count;
}

}  // namespace

class Probe_View_Test : public QObject {
  Q_OBJECT

 private slots:
  void pressing_and_dragging_show_the_read_out() {
    Shown_Program p;
    QVERIFY(QTest::qWaitForWindowExposed(p.program.window.get()));
    p.program.window->Run(cmd::View_Velocity);
    QWidget* picture = p.Picture();
    QLabel* label = p.Label();
    QVERIFY(!label->isVisible());
    const int w = picture->width();
    const int h = picture->height();
    QVERIFY(w > 500 && h > 300);

    // A press in the frame: the label shows the chord location and stands where the
    // window state says, with its bottom at the pointer.
    const QPoint press(w * 3 / 10, h / 2);
    QTest::mousePress(picture, Qt::LeftButton, {}, press);
    QVERIFY(label->isVisible());
    QVERIFY(label->text().startsWith("Chord Location: "));
    QVERIFY(!label->text().contains('\r'));
    QCOMPARE(label->text().count('\n'), 7);  // location, upper block (3), empty line, lower block (3)
    const auto& win = p.program.window_state;
    QCOMPARE(label->geometry(), QRectF(win.Display_Results_Left, win.Display_Results_Top, win.Display_Results_Width,
                                       win.Display_Results_Height)
                                    .toAlignedRect());
    QVERIFY(std::abs(label->geometry().bottom() + 1 - press.y()) <= 1);
    // The text fits the label in the font it is shown in.
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), 0, label->text());
    QVERIFY2(needed.width() <= label->contentsRect().width() + 1,
             qPrintable(QString("%1 > %2").arg(needed.width()).arg(label->contentsRect().width())));
    QVERIFY(needed.height() <= label->contentsRect().height() + 2);
    // The location line is on the picture.
    QVERIFY(Count_Near(p.program.picture.Image(), QColor(128, 0, 0)) > h / 2);

    // A drag with the left button held moves it.
    const QString first = label->text();
    Drag_To(picture, QPoint(w * 6 / 10, h / 2), Qt::LeftButton);
    QVERIFY(label->isVisible());
    QVERIFY(label->text() != first);

    // Releasing hides it and redraws the picture without the line.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(w * 6 / 10, h / 2));
    QVERIFY(!label->isVisible());
    QCOMPARE(Count_Near(p.program.picture.Image(), QColor(128, 0, 0)), 0);

    // The right button does nothing.
    QTest::mousePress(picture, Qt::RightButton, {}, press);
    QVERIFY(!label->isVisible());
    QTest::mouseRelease(picture, Qt::RightButton, {}, press);

    // In a vector view the label names the point nearest the pointer.
    p.program.window->Run(cmd::View_Gamma);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(w / 2, h / 2));
    QVERIFY(label->isVisible());
    QVERIFY(label->text().startsWith("x/c: "));
    QCOMPARE(label->text().count('\n'), 2);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(w / 2, h / 2));
    QVERIFY(!label->isVisible());
  }

  void segment_picking_shows_the_crosshair_over_a_point() {
    Shown_Program p;
    QVERIFY(QTest::qWaitForWindowExposed(p.program.window.get()));
    auto& st = *p.program.store;
    st.Segment_Select_Mode = true;
    p.program.window->Run(cmd::View_Velocity);
    const corvane::Screen_Point at = corvane::Map_Point(st, st.Foil_X[0][10], st.Foil_Y[0][10], st.Chord[0], 0);
    QWidget* picture = p.Picture();
    Drag_To(picture, QPoint(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))), Qt::NoButton);
    QCOMPARE(picture->cursor().shape(), Qt::CrossCursor);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(static_cast<int>(at.x), static_cast<int>(at.y)));
    QCOMPARE(st.Segment_Start, 10);
    QVERIFY(!p.Label()->isVisible());
    Drag_To(picture, QPoint(5, 5), Qt::NoButton);
    QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
  }
};

QTEST_MAIN(Probe_View_Test)
#include "probe_view_test.moc"
