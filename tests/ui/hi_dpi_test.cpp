// On a screen of 1.5 device pixels per pixel the main picture is drawn at the screen's
// resolution: its image holds its logical size times the ratio, and is not blurred up.
#include <QApplication>
#include <QtTest>

#include "commands/driver.h"
#include "test_app.h"
#include "ui/program.h"

class Hi_Dpi_Test : public QObject {
  Q_OBJECT

 private slots:
  void the_main_picture_has_the_screens_pixels() {
    QCOMPARE(qApp->devicePixelRatio(), 1.5);
    corvane::testing::Temp_Folder folder;
    corvane::ui::Program program(folder.str(), folder.str());
    corvane::testing::Fill_Sample_Slot(program.app.st, 0, "First", 41);
    program.app.st.Num_Airfoil = 1;
    program.app.st.Calc_All = true;
    corvane::Calculate(program.app);
    program.window->resize(900, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    QWidget* shown = program.window->Picture();
    QCOMPARE(shown->devicePixelRatioF(), 1.5);
    const QImage& image = program.picture.Image();
    QCOMPARE(program.picture.Scale_Width(), double(shown->width()));
    QCOMPARE(image.size(), QSize(qRound(shown->width() * 1.5), qRound(shown->height() * 1.5)));
    QCOMPARE(image.devicePixelRatio(), 1.5);
    // The widget shows the image one to one on the device.
    QImage grabbed = shown->grab().toImage();
    QCOMPARE(grabbed.size(), image.size());
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "1.5");
  QApplication application(argc, argv);
  Hi_Dpi_Test test;
  return QTest::qExec(&test, argc, argv);
}

#include "hi_dpi_test.moc"
