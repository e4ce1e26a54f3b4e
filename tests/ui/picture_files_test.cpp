// Pictures saved as the name says: BMP and PNG hold the kept image, SVG and PDF are drawn anew
// as vectors through the same drawing routines; and the kept image is as sharp as the screen.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "commands/driver.h"
#include "commands/main_commands.h"
#include "reports/charts.h"
#include "test_app.h"
#include "ui/painter_surface.h"
#include "ui/program.h"
#include "ui/qt_services.h"

using corvane::Picture_Format;
using corvane::ui::Program;

namespace {

void Analyse(corvane::App& app) {
  corvane::testing::Fill_Sample_Slot(app.st, 0, "First", 41);
  app.st.Num_Airfoil = 1;
  app.st.Calc_All = true;
  corvane::Calculate(app);
  app.st.Calc_All = false;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `act` on the first modal window for which it returns true, as soon as one shows.
void When_Modal(std::function<bool(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !act(modal)) return;
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
}

}  // namespace

class Picture_Files_Test : public QObject {
  Q_OBJECT

 private slots:
  void a_chart_is_written_in_the_format_asked_for() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    Analyse(program.app);
    corvane::ui::Image_Surface picture(corvane::Surface_Kind::Chart_Picture);
    picture.Set_Font_Bold(false);
    picture.Resize(500, 640);
    const auto draw = [&](corvane::Output_Surface& surface) {
      corvane::Draw_Chart(program.app, corvane::Chart_Kind::Alpha_Plot, surface);
    };
    draw(picture);
    const QString base = QString::fromStdString(folder.str()) + "/chart.";
    struct Case {
      Picture_Format format;
      const char* extension;
      QByteArray magic;
    };
    const Case cases[] = {
        {Picture_Format::Bitmap, "bmp", "BM"},
        {Picture_Format::Png, "png", "\x89PNG\r\n\x1a\n"},
        {Picture_Format::Svg, "svg", "<?xml"},
        {Picture_Format::Pdf, "pdf", "%PDF-"},
    };
    for (const auto& c : cases) {
      const QString path = base + c.extension;
      QVERIFY(program.services.Save_Picture_As(picture, path.toStdString(), c.format, draw));
      QVERIFY2(Bytes(path).startsWith(c.magic), c.extension);
    }
    QCOMPARE(QImage(base + "png").size(), QSize(500, 640));

    // The vector page holds the chart's curves and grid as paths, its texts as text, no image.
    const QString svg = QString::fromUtf8(Bytes(base + "svg"));
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("viewBox=\"0 0 500 640\""));
    // Every line the chart draws is a path of the page, every circle a circle.
    corvane::testing::Recording_Surface recorded(corvane::Surface_Kind::Chart_Picture, 500, 640);
    draw(recorded);
    const auto lines = recorded.Of_Kind(corvane::testing::Drawn::Kind::Line).size();
    QVERIFY(lines > 30);
    QCOMPARE(std::size_t(svg.count("<polyline") + svg.count("<path")), lines);
    QCOMPARE(std::size_t(svg.count("<circle")), recorded.Of_Kind(corvane::testing::Drawn::Kind::Circle).size());
    QVERIFY(svg.contains("Coefficient of Lift"));
    QVERIFY(!svg.contains("<image"));
    QVERIFY(Bytes(base + "pdf").contains("/MediaBox"));

    // Vector formats need the drawing routine; without it nothing is written.
    QVERIFY(!program.services.Save_Picture_As(picture, (base + "x.svg").toStdString(), Picture_Format::Svg, {}));
    QVERIFY(!QFile::exists(base + "x.svg"));
  }

  void the_chart_windows_save_takes_the_filter_chosen() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    Analyse(program.app);  // before showing: no splash picture
    program.window->resize(900, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    const QString name = QString::fromStdString(folder.str()) + "/alpha";
    bool saved = false;
    When_Modal([&](QWidget* modal) {
      auto* save = modal->findChild<QAction*>("mnuSaveImage");
      if (save == nullptr) return false;
      // The chooser: a name without an extension, the SVG filter.
      When_Modal([&](QWidget* chooser) {
        auto* dialog = qobject_cast<QFileDialog*>(chooser);
        if (dialog == nullptr) return false;
        dialog->selectNameFilter(dialog->nameFilters().at(3));
        dialog->selectFile(name);
        // The path written is shown.
        When_Modal([&](QWidget* box) {
          auto* message = qobject_cast<QMessageBox*>(box);
          if (message == nullptr) return false;
          saved = message->text() == name + ".svg";
          message->button(QMessageBox::Ok)->click();
          return true;
        });
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
      });
      save->trigger();
      qobject_cast<QDialog*>(modal)->reject();
      return true;
    });
    program.window->Action(corvane::cmd::Alpha_Plot)->trigger();
    QVERIFY(saved);
    QVERIFY(Bytes(name + ".svg").startsWith("<?xml"));
    QVERIFY(QString::fromUtf8(Bytes(name + ".svg")).contains("First"));
  }

  void the_kept_image_has_the_screens_device_pixels() {
    corvane::ui::Image_Surface surface(corvane::Surface_Kind::Main_Picture);
    surface.Resize(200, 100, 1.5);
    QCOMPARE(surface.Scale_Width(), 200.0);
    QCOMPARE(surface.Scale_Height(), 100.0);
    QCOMPARE(surface.Image().size(), QSize(300, 150));
    QCOMPARE(surface.Image().devicePixelRatio(), 1.5);
    // Drawn in logical pixels: a line at x = 100 lands at device pixel 150.
    surface.Line(100, 10, 100, 90, corvane::RGB{255, 0, 0});
    QCOMPARE(surface.Image().pixelColor(150, 75), QColor(255, 0, 0));
    QCOMPARE(surface.Image().pixelColor(100, 75), QColor(Qt::white));
    // Text measures the same at any ratio.
    corvane::ui::Image_Surface plain(corvane::Surface_Kind::Main_Picture);
    plain.Resize(200, 100);
    QCOMPARE(surface.Text_Width("Lift Coefficient"), plain.Text_Width("Lift Coefficient"));
    QCOMPARE(surface.Text_Height("Lift"), plain.Text_Height("Lift"));
  }
};

QTEST_MAIN(Picture_Files_Test)
#include "picture_files_test.moc"
