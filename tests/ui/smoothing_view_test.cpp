// Surface smoothing on the main window: the menu entry shows the six buttons, the pointer
// picks a segment on the picture, and the buttons' clicks reach the tool.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "commands/driver.h"
#include "commands/main_commands.h"
#include "core/view_geometry.h"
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
    corvane::testing::Fill_Sample_Slot(*program.store, 0, "Sample", 51);
    program.window->resize(1000, 700);
    program.window->show();
  }
  corvane::Airfoil_Store& st() { return *program.store; }
  QWidget* Picture() { return program.window->Picture(); }
  QPushButton* Button(int k) { return program.window->Option_Button(k); }
  QPoint At(int k) {
    const corvane::Screen_Point p =
        corvane::Map_Point(st(), st().Foil_X[0][k], st().Foil_Y[0][k], st().Chord[0], 0);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }
  // The pointer moved with no button held, then pressed and released there.
  void Hover(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), Picture()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Picture(), &move);
  }
  void Pick(int from, int to) {
    Hover(At(from));
    QTest::mousePress(Picture(), Qt::LeftButton, {}, At(from));
    QTest::mouseRelease(Picture(), Qt::LeftButton, {}, At(to));
  }
  std::vector<bool> Enabled() {
    std::vector<bool> enabled;
    for (int k = 0; k < 6; ++k) enabled.push_back(Button(k)->isEnabled());
    return enabled;
  }
};

}  // namespace

class Smoothing_View_Test : public QObject {
  Q_OBJECT

 private slots:
  void the_buttons_and_the_pointer_run_the_tool() {
    Shown_Program p;
    QVERIFY(QTest::qWaitForWindowExposed(p.program.window.get()));
    corvane::Airfoil_Calculation_Option(p.program.app);
    p.program.window->Refresh();
    auto& st = p.st();
    for (int k = 0; k < 6; ++k) QVERIFY(!p.Button(k)->isVisible());

    p.program.window->Run(cmd::Surface_Smoothing);
    const QStringList captions{"Smooth", "Undo", "Accept", "", "Cancel", "OK"};
    for (int k = 0; k < 6; ++k) {
      QVERIFY(p.Button(k)->isVisible());
      QCOMPARE(p.Button(k)->text(), captions[k]);
    }
    QCOMPARE(p.Enabled(), (std::vector<bool>{false, false, false, false, true, false}));
    QVERIFY(!p.program.window->Action(cmd::View_Gamma)->isEnabled());
    QVERIFY(!p.program.window->Action(cmd::Open)->isEnabled());
    QVERIFY(p.program.window->Action(cmd::Show_Airfoil_Points)->isEnabled());
    QVERIFY(!p.program.window->Slot_Button(0)->isEnabled());

    // The pointer turns into the crosshair over a point and picks a segment.
    p.Hover(p.At(32));
    QCOMPARE(p.Picture()->cursor().shape(), Qt::CrossCursor);
    p.Pick(32, 40);
    QCOMPARE(st.Segment_Start, 32);
    QCOMPARE(st.Segment_End, 40);
    QVERIFY(p.Button(0)->isEnabled());

    const double before = st.Foil_Y[0][36];
    st.Foil_Y[0][36] += 0.01 * st.Chord[0];  // a bump for the smoothing to take out
    QTest::mouseClick(p.Button(0), Qt::LeftButton);
    // One cubic over the segment cannot follow the section exactly; the bump is mostly gone.
    QVERIFY(std::fabs(st.Foil_Y[0][36] - before) < 0.2 * 0.01 * st.Chord[0]);
    QCOMPARE(p.Enabled(), (std::vector<bool>{false, true, true, false, true, false}));

    QTest::mouseClick(p.Button(1), Qt::LeftButton);  // Undo: the bump is back
    QCOMPARE(st.Foil_Y[0][36], before + 0.01 * st.Chord[0]);
    QCOMPARE(p.Enabled(), (std::vector<bool>{true, false, false, false, true, false}));
    QTest::mouseClick(p.Button(0), Qt::LeftButton);
    QTest::mouseClick(p.Button(2), Qt::LeftButton);  // Accept
    QCOMPARE(p.Enabled(), (std::vector<bool>{false, false, false, false, true, true}));
    const double smoothed = st.Foil_Y[0][36];

    QTest::mouseClick(p.Button(5), Qt::LeftButton);  // OK
    QVERIFY(!st.Segment_Select_Mode);
    for (int k = 0; k < 6; ++k) QVERIFY(!p.Button(k)->isVisible());
    QCOMPARE(p.Picture()->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(p.program.window->Action(cmd::View_Gamma)->isEnabled());
    QVERIFY(p.program.window->Slot_Button(0)->isEnabled());
    QCOMPARE(st.Foil_Y[0][36], smoothed);
    QVERIFY(st.Lift_Coef[0][4] != 0);
  }

  void cancel_puts_the_airfoil_back() {
    Shown_Program p;
    QVERIFY(QTest::qWaitForWindowExposed(p.program.window.get()));
    corvane::Airfoil_Calculation_Option(p.program.app);
    auto& st = p.st();
    const auto y = st.Foil_Y[0];
    p.program.window->Run(cmd::Surface_Smoothing);
    p.Pick(10, 18);
    st.Foil_Y[0][14] -= 0.01 * st.Chord[0];
    QTest::mouseClick(p.Button(0), Qt::LeftButton);
    QVERIFY(st.Foil_Y[0] != y);
    QTest::mouseClick(p.Button(4), Qt::LeftButton);  // Cancel
    QVERIFY(!st.Segment_Select_Mode);
    QVERIFY(st.Foil_Y[0] == y);
    for (int k = 0; k < 6; ++k) QVERIFY(!p.Button(k)->isVisible());
  }
};

QTEST_MAIN(Smoothing_View_Test)
#include "smoothing_view_test.moc"
