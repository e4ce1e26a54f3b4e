// The chart window's view: its size and picture, the menus, the read-out window under the
// pointer, and the bitmap of a picture.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "commands/driver.h"
#include "commands/main_commands.h"
#include "reports/chart_window.h"
#include "test_app.h"
#include "ui/chart_window_view.h"
#include "ui/dialog_support.h"
#include "ui/painter_surface.h"
#include "ui/program.h"
#include "ui/qt_services.h"

using corvane::Chart_Window_Dialog;
using corvane::testing::Test_App;

namespace {

void Analyse(corvane::App& app, int count) {
  for (int s = 0; s < count; ++s) {
    corvane::testing::Fill_Sample_Slot(app.st, s, s == 0 ? "First" : s == 1 ? "Second" : "Third", 41);
  }
  app.st.Num_Airfoil = static_cast<std::int16_t>(count);
  app.st.Calc_All = true;
  corvane::Calculate(app);
  app.st.Calc_All = false;
}

int Non_White_Pixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  return count;
}

}  // namespace

class Chart_Window_View_Test : public QObject {
  Q_OBJECT

 private slots:
  void shows_the_chart_and_reads_out_under_the_left_button() {
    Test_App t;
    Analyse(t.app, 3);
    t.st().mnuGraphVsAlpha = true;
    Chart_Window_Dialog logic(t.app);
    logic.Form_Load();
    QWidget main_window;
    main_window.resize(900, 660);
    auto view = corvane::ui::Make_Chart_Window_View(logic, &main_window);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QCOMPARE(view->height(), 660);
    QCOMPARE(view->width(), 510);  // 17/22 of the height

    QStringList menus;
    for (QAction* action : view->findChild<QMenuBar*>()->actions()) menus << action->text();
    QCOMPARE(menus, (QStringList{"&Print", "&Save", "&Help"}));

    auto* picture = view->findChild<QWidget*>("Chart_Picture");
    QVERIFY(picture);
    const auto& box = logic.Picture_Box();
    QCOMPARE(picture->size(), QSize(box.Width, box.Height));
    QCOMPARE(box.Width, 500);  // 1 % to 99 %

    auto* readout = view->findChild<QWidget*>("Readout");
    QVERIFY(readout);
    QVERIFY(!readout->isVisible());

    // Right button: nothing.
    const QPoint inside(picture->width() / 2, picture->height() / 2);
    QTest::mousePress(picture, Qt::RightButton, {}, inside);
    QVERIFY(!readout->isVisible());
    QTest::mouseRelease(picture, Qt::RightButton, {}, inside);

    QTest::mousePress(picture, Qt::LeftButton, {}, inside);
    QVERIFY(readout->isVisible());
    QCOMPARE(readout->windowTitle(), QString("Results"));
    QCOMPARE(readout->frameGeometry().width(), corvane::ui::Twips(700 + 3 * 2535));
    QCOMPARE(readout->frameGeometry().height(), corvane::ui::Twips(1400));
    auto* value = readout->findChild<QLabel*>("InterpolateLabel");
    QVERIFY(value->text().startsWith("Angle of Attack: "));
    QCOMPARE(value->font().family(), QString("Courier New"));
    for (int i = 0; i < 3; ++i) {
      auto* label = readout->findChild<QLabel*>(QString("SpecificResults_%1").arg(i));
      QVERIFY(label->isVisible());
      QVERIFY(label->text().startsWith(QString::fromStdString(t.st().Airfoil_Name[i]) + "\n"));
      QVERIFY(label->text().contains("Lift Coefficient: "));
    }
    // The cursor is drawn in its colour on the picture.
    const QImage image = picture->grab().toImage();
    bool cursor = false;
    for (int y = 0; y < image.height() && !cursor; ++y) cursor = image.pixel(inside.x(), y) == qRgb(128, 0, 0);
    QVERIFY(cursor);

    QTest::mouseRelease(picture, Qt::LeftButton, {}, inside);
    QVERIFY(!readout->isVisible());

    // Pressing outside the frame shows nothing.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!readout->isVisible());
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(2, 2));

    auto* print = view->findChild<QAction*>("mnuPrint");
    print->trigger();
    QVERIFY(logic.Closed());
    QVERIFY(t.st().Print_Requested);
    QVERIFY(view->isHidden());
  }

  void picture_saves_as_a_bitmap() {
    QTemporaryDir folder;
    corvane::ui::Qt_Services services;
    corvane::ui::Image_Surface picture(corvane::Surface_Kind::Chart_Picture);
    picture.Resize(320, 240);
    picture.Line(10, 10, 300, 200, corvane::RGB{0, 0, 255});
    const std::string path = folder.filePath("chart.bmp").toStdString();
    QVERIFY(services.Save_Picture(picture, path));
    QImage saved;
    QVERIFY(saved.load(QString::fromStdString(path), "BMP"));
    QCOMPARE(saved.size(), QSize(320, 240));
    QVERIFY(Non_White_Pixels(saved) > 100);
    // The printer keeps no picture; an unwritable place fails.
    QVERIFY(!services.Save_Picture(services.Printer(), folder.filePath("page.bmp").toStdString()));
    QVERIFY(!services.Save_Picture(picture, folder.filePath("missing/chart.bmp").toStdString()));
  }

  void the_view_command_opens_the_registered_window() {
    corvane::testing::Temp_Folder folder;
    corvane::ui::Program program(folder.str(), folder.str());
    program.window->resize(1000, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    Analyse(program.app, 1);
    bool seen = false;
    QTimer::singleShot(200, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      seen = modal->windowTitle() == "Drag Polar";
      auto* picture = modal->findChild<QWidget*>("Chart_Picture");
      seen = seen && picture != nullptr && Non_White_Pixels(picture->grab().toImage()) > 500;
      seen = seen && program.window->Action(corvane::cmd::Drag_Polar)->isChecked();
      modal->close();
    });
    program.app.st.mnuViscous = true;
    program.window->Run(corvane::cmd::Drag_Polar);
    QVERIFY(seen);
    QVERIFY(!program.window->Action(corvane::cmd::Drag_Polar)->isChecked());
    QVERIFY(!program.app.st.mnuLiftVsDrag);
  }
};

QTEST_MAIN(Chart_Window_View_Test)
#include "chart_window_view_test.moc"
