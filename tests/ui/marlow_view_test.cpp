// File > Create > "Marlow ...": the dialog's window drives the generator, shows the design
// values, and the main picture shows the airfoil and its pressure curve at once.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

#include "commands/main_commands.h"
#include "commands/menu.h"
#include "dialog_lookup.h"
#include "dialogs/marlow.h"
#include "test_app.h"
#include "ui/program.h"
#include "ui/widgets.h"

using corvane::ui::Program;
using corvane::testing::Button;
using corvane::testing::Child;
using corvane::testing::Pixels_Where;
using corvane::testing::Text;

namespace {

// Pixels of the picture mostly in one of the primaries or dark (the lines are drawn smoothed).
enum class Hue { Dark, Red, Blue };
int Pixels_Of(const QImage& image, Hue hue) {
  return Pixels_Where(image, [hue](const QColor& c) {
    return hue == Hue::Dark  ? c.red() < 100 && c.green() < 100 && c.blue() < 100
           : hue == Hue::Red ? c.red() > 200 && c.green() < 150 && c.green() == c.blue()
                             : c.blue() > 200 && c.green() < 150 && c.green() == c.red();
  });
}

}  // namespace

class Marlow_View_Test : public QObject {
  Q_OBJECT

 private slots:
  void previews_every_change_and_ok_keeps_the_airfoil() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    program.window->resize(1000, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    QAction* entry = program.window->Action(corvane::cmd::Create_Marlow);
    QVERIFY(entry->isEnabled());

    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->windowTitle(), QString("Marlow Airfoil Generator"));
      QCOMPARE(Text(dialog, "Name_Label"), QString("Marlow (Xc=-0.0650)(Yc=0.0000)(Xt=1.0540)(Yt=0.0000)(D=0.260)"));
      QCOMPARE(Text(dialog, "Xc"), QString("-0.0650"));
      QCOMPARE(Text(dialog, "Xt"), QString("1.0540"));
      QCOMPARE(Text(dialog, "D"), QString("0.260"));
      QCOMPARE(Text(dialog, "Angle"), QString("0.0"));
      QCOMPARE(Text(dialog, "Design_Cl"), QString("0.000"));
      // The values are shown only: no typed entry in this dialog.
      for (const char* name : {"Xc", "Xt", "D", "Yc", "Yt", "Angle"}) {
        QVERIFY(dynamic_cast<corvane::ui::Clickable_Label*>(Child<QLabel>(dialog, name)) == nullptr);
      }
      auto* xt = Child<QScrollBar>(dialog, "Xt_Bar");
      QCOMPARE(xt->minimum(), 0);
      QCOMPARE(xt->maximum(), 2000);
      QCOMPARE(xt->singleStep(), 2);
      QCOMPARE(xt->pageStep(), 20);
      QCOMPARE(xt->value(), 1080);
      // The airfoil in black and the pressure curve, the upper surface's (blue) drawn over the
      // lower surface's (red) where the section is symmetric at zero angle.
      QVERIFY(Pixels_Of(program.picture.Image(), Hue::Dark) > 0);
      QVERIFY(Pixels_Of(program.picture.Image(), Hue::Blue) > 0);

      Child<QScrollBar>(dialog, "Yc_Bar")->setValue(500);
      QCOMPARE(Text(dialog, "Yc"), QString("0.0500"));
      QCOMPARE(Text(dialog, "Design_Cl"), QString("0.314"));
      QCOMPARE(Text(dialog, "Design_Cm"), QString("-0.070"));
      QCOMPARE(Text(dialog, "Name_Label"), QString("Marlow (Xc=-0.0650)(Yc=0.0500)(Xt=1.0540)(Yt=0.0000)(D=0.260)"));
      Child<QScrollBar>(dialog, "Angle_Bar")->setValue(400);
      QCOMPARE(Text(dialog, "Angle"), QString("3.0"));
      QVERIFY(Pixels_Of(program.picture.Image(), Hue::Red) > 0);
      QVERIFY(Pixels_Of(program.picture.Image(), Hue::Blue) > 0);
      ran = true;
      Button(dialog, "OK")->click();
    });
    entry->trigger();
    QVERIFY(ran);
    QCOMPARE(QString::fromStdString(program.store->Airfoil_Name[0]),
             QString("Marlow (Xc=-0.0650)(Yc=0.0500)(Xt=1.0540)(Yt=0.0000)(D=0.260)"));
    // With camber too the contour keeps all its points, from the trailing edge round to it.
    QCOMPARE(int(program.store->Foil_Data_Count[0]), 91);
    const double chord = program.store->Chord[0];
    for (const int k : {1, 91}) {
      QCOMPARE(program.store->Foil_X[0][k], 0.5 * chord);
      QVERIFY(std::fabs(program.store->Foil_Y[0][k]) < 1e-12 * chord);
    }
    QCOMPARE(program.store->Mar_Angle, 3.0);
    QVERIFY(program.store->Lift_Coef[0][2] > 0);  // analysed
  }

  void closing_the_window_cancels() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    program.window->resize(1000, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      Child<QScrollBar>(dialog, "Xc_Bar")->setValue(1500);
      QCOMPARE(int(program.store->Foil_Data_Count[0]), 91);
      dialog->close();
    });
    program.window->Action(corvane::cmd::Create_Marlow)->trigger();
    QCOMPARE(int(program.store->Foil_Data_Count[0]), 0);
    QVERIFY(!program.store->Dialog_OK);
    QCOMPARE(program.store->Mar_Xc, -0.15);
  }
};

QTEST_MAIN(Marlow_View_Test)
#include "marlow_view_test.moc"
