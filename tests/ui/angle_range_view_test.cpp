// The view of the "Angle Of Attack" dialog shows its logic's state, forwards the user's
// events and draws the chart in its box.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "commands/driver.h"
#include "test_app.h"
#include "ui/angle_range_view.h"

using corvane::testing::Test_App;

namespace {

int Pixels_Of(const QImage& image, QRgb color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color;
  }
  return count;
}

}  // namespace

class Angle_Range_View_Test : public QObject {
  Q_OBJECT

 private slots:
  void sets_the_ends_and_the_number_and_stores_them_on_ok() {
    Test_App t;
    t.Fill_Slot(0, "Section", 41);
    corvane::Calculate(t.app);
    corvane::Angle_Range_Dialog logic(t.app);
    logic.Form_Load();
    auto view = corvane::ui::Make_Angle_Range_View(logic, nullptr);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    auto label = [&](const char* name) { return view->findChild<QLabel*>(name)->text(); };
    auto* minimum = view->findChild<QRadioButton*>("Minimum");
    auto* maximum = view->findChild<QRadioButton*>("Maximum");
    auto* reset = view->findChild<QRadioButton*>("Reset");
    auto* angle_bar = view->findChild<QScrollBar*>("Angle_Bar");
    auto* number_bar = view->findChild<QScrollBar*>("Number_Bar");
    QVERIFY(minimum->isChecked());
    QCOMPARE(angle_bar->minimum(), 0);
    QCOMPARE(angle_bar->maximum(), 4000);
    QCOMPARE(angle_bar->pageStep(), 25);
    QCOMPARE(angle_bar->value(), 0);
    QCOMPARE(label("Angle_Label"), QString("-8.00"));
    QCOMPARE(number_bar->minimum(), 8);
    QCOMPARE(number_bar->maximum(), 30);
    QCOMPARE(number_bar->pageStep(), 2);
    QCOMPARE(label("Number_Label"), QString("9"));
    QVERIFY(view->findChild<QPushButton*>("Cancel") == nullptr);

    // The chart: the curves in colour and the proposed angles in grey.
    auto* chart = view->findChild<QWidget*>("Chart_Box");
    const QImage before = chart->grab().toImage();
    QVERIFY(Pixels_Of(before, qRgb(204, 204, 204)) > 0);
    QVERIFY(Pixels_Of(before, qRgb(0, 0, 255)) > 0);

    QTest::mouseClick(maximum, Qt::LeftButton);
    QCOMPARE(angle_bar->value(), 3000);
    QCOMPARE(label("Angle_Label"), QString("22.00"));
    angle_bar->setValue(1000);
    QCOMPARE(label("Angle_Label"), QString("2.00"));
    QTest::mouseClick(minimum, Qt::LeftButton);
    angle_bar->setValue(2800);  // held 4 degrees below the maximum
    QCOMPARE(angle_bar->value(), 600);
    QCOMPARE(label("Angle_Label"), QString("-2.00"));
    QVERIFY(chart->grab().toImage() != before);

    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(minimum->isChecked());
    QVERIFY(!reset->isChecked());
    QCOMPARE(label("Angle_Label"), QString("-8.00"));

    number_bar->setValue(30);
    QCOMPARE(label("Number_Label"), QString("31"));
    t.services.prompt_answers = {"12"};
    QTest::mouseClick(view->findChild<QLabel*>("Number_Label"), Qt::LeftButton);
    QCOMPARE(t.services.prompts.back(), std::string("Number of Calculations"));
    QCOMPARE(number_bar->value(), 11);
    QCOMPARE(label("Number_Label"), QString("12"));

    QTest::mouseClick(view->findChild<QPushButton*>("OK"), Qt::LeftButton);
    QVERIFY(logic.Closed());
    QVERIFY(view->isHidden());
    QCOMPARE(int(t.st().Num_Alpha), 11);
    QVERIFY(t.st().Dialog_OK);
  }

  void in_the_constant_lift_mode_only_the_number_can_be_set() {
    Test_App t;
    t.Fill_Slot(0, "Section", 41);
    t.st().mnuReynoldsNumber = false;
    t.st().mnuConstantLift = true;
    corvane::Angle_Range_Dialog logic(t.app);
    logic.Form_Load();
    auto view = corvane::ui::Make_Angle_Range_View(logic, nullptr);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    for (const char* option : {"Minimum", "Maximum", "Reset"}) {
      QVERIFY(!view->findChild<QRadioButton*>(option)->isEnabled());
    }
    QVERIFY(!view->findChild<QScrollBar*>("Angle_Bar")->isEnabled());
    QVERIFY(!view->findChild<QLabel*>("Angle_Label")->isEnabled());
    QVERIFY(view->findChild<QScrollBar*>("Number_Bar")->isEnabled());

    // Closed by the window's close box: no angles are stored.
    view->findChild<QScrollBar*>("Number_Bar")->setValue(10);
    view->close();
    QVERIFY(logic.Closed());
    QCOMPARE(int(t.st().Num_Alpha), 8);
  }
};

QTEST_MAIN(Angle_Range_View_Test)
#include "angle_range_view_test.moc"
