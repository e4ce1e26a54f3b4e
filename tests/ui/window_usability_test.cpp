// The main window as users of airfoil tools expect it: files dropped on it, recent files kept
// between runs, a minimum size, the angle bar that tells its angle and follows keys and wheel,
// the airfoils' names on their buttons, and dialogs that fit on a small screen.
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>
#include <functional>

#include "commands/driver.h"
#include "core/format.h"
#include "core/messages.h"
#include "display/main_view.h"
#include "dialog_lookup.h"
#include "test_app.h"
#include "ui/dialog_support.h"
#include "ui/program.h"

using corvane::ui::Program;

namespace {

const QString Selig = QString(CORVANE_TEST_DATA_DIR) + "/naca0012_selig.dat";

// Presses a dialog's button as soon as a modal dialog showing it is up.
void Press_When_Shown(const QString& caption) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, caption] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->text() != caption) continue;
      timer->stop();
      timer->deleteLater();
      button->click();
      return;
    }
  });
  timer->start();
}

void Analyse(corvane::App& app) {
  corvane::testing::Fill_Sample_Slot(app.st, 0, "First", 41);
  app.st.Num_Airfoil = 1;
  app.st.Calc_All = true;
  corvane::Calculate(app);
  app.st.Calc_All = false;
}

}  // namespace

class Window_Usability_Test : public QObject {
  Q_OBJECT

 private slots:
  void a_dropped_file_opens_as_the_file_command_would() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    program.window->resize(900, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Selig)});
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(program.window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QMimeData text;
    text.setText("not a file");
    QDragEnterEvent refused(QPoint(400, 300), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QApplication::sendEvent(program.window.get(), &refused);
    QVERIFY(!refused.isAccepted());

    QString shown_file;
    auto* timer = new QTimer(program.window.get());
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer->stop();
      for (auto* box : dialog->findChildren<QLineEdit*>()) {
        if (box->text() == Selig) shown_file = box->text();
      }
      corvane::testing::Button(dialog, "OK")->click();
    });
    timer->start();
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(program.window.get(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(int(program.store->Foil_Data_Count[0]), 0);  // opens once the drop has ended
    QTRY_COMPARE(int(program.store->Foil_Data_Count[0]), 69);
    QCOMPARE(shown_file, Selig);
    QCOMPARE(QString::fromStdString(program.store->Airfoil_Name[0]), QString("NACA 0012 (computed, 69 points)"));
    QCOMPARE(program.window->Slot_Button(0)->toolTip(), QString("NACA 0012 (computed, 69 points)"));
  }

  void the_recent_list_survives_a_restart_and_loses_a_missing_file() {
    corvane::testing::Temp_Folder folder;
    const std::string settings = folder.str() + "/settings/Corvane.ini";
    const QString copy = QString::fromStdString(folder.str()) + "/clarky.dat";
    QVERIFY(QFile::copy(Selig, copy));
    {
      Program program(folder.str(), folder.str(), settings);
      QVERIFY(!program.window->Recent_Menu()->isEnabled());  // nothing opened yet
      Press_When_Shown("OK");
      program.window->Open_Dropped(copy);
      QCOMPARE(int(program.store->Foil_Data_Count[0]), 69);
      QVERIFY(program.window->Recent_Menu()->isEnabled());
    }
    QVERIFY(QFile::exists(QString::fromStdString(settings)));
    Program program(folder.str(), folder.str(), settings);
    QMenu* recent = program.window->Recent_Menu();
    QCOMPARE(recent->title(), QString("Recent Airfoils"));
    QVERIFY(recent->isEnabled());
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(recent->actions().first()->text(), QString("&1 clarky.dat"));
    QCOMPARE(recent->actions().first()->toolTip(), copy);

    // Chosen: opened into the current slot without the chooser.
    Press_When_Shown("OK");
    recent->actions().first()->trigger();
    QCOMPARE(int(program.store->Foil_Data_Count[0]), 69);

    // Gone from the disk: said, and taken off the list (and off the settings).
    QVERIFY(QFile::remove(copy));
    QString said;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      said = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    recent->actions().first()->trigger();
    QCOMPARE(said, QString::fromStdString(corvane::msg::Recent_File_Missing(copy.toStdString())).replace("\r\n", "\n"));
    QVERIFY(recent->actions().isEmpty());
    QVERIFY(!recent->isEnabled());
    Program again(folder.str(), folder.str(), settings);
    QVERIFY(again.window->Recent_Menu()->actions().isEmpty());
  }

  void the_window_keeps_its_controls_apart_at_its_smallest() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    program.window->show();
    program.window->resize(100, 100);  // asks for less than the least
    QTest::qWait(20);
    const QSize least = program.window->size();
    QVERIFY(least.width() > 100 && least.height() > 100);
    QWidget* central = program.window->centralWidget();
    const QRect picture = program.window->Picture()->geometry();
    const QRect bar = program.window->Alpha_Bar()->geometry();
    // The top row, the angle bar and the picture do not overlap; all six segment buttons fit.
    for (QWidget* child : central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isVisible() || child == program.window->Picture() || child == program.window->Alpha_Bar()) continue;
      QVERIFY2(!child->geometry().intersects(picture), qPrintable(child->objectName() + " " + child->metaObject()->className()));
      QVERIFY(child->geometry().right() < central->width());
    }
    QVERIFY(!bar.intersects(picture));
    QVERIFY(picture.width() >= 6 * program.window->Option_Button(0)->width());
    QVERIFY(picture.height() >= 300);
    QVERIFY(program.window->Scale_Bar()->geometry().right() < program.window->Slot_Button(0)->parentWidget()->geometry().left());
  }

  void the_angle_bar_tells_its_angle_and_follows_keys_and_wheel() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    Analyse(program.app);
    corvane::Rescale_Alpha_Adjust_Bar(program.app);  // the bar at the lowest angle calculated
    program.window->resize(900, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    const auto& st = *program.store;
    const auto shown = [&] { return st.Display_AoA / st.Deg_To_Rad; };
    const double step = (st.AoA[0][1] - st.AoA[0][0]) / st.Deg_To_Rad;
    QLabel* label = program.window->Alpha_Label();
    QCOMPARE(label->text(), QString::fromStdString(corvane::Format(shown(), "#0.00")) + QChar(0xB0));
    QCOMPARE(program.window->Alpha_Bar()->toolTip(), label->text());
    QVERIFY(label->isVisible());
    QVERIFY(!label->geometry().intersects(program.window->Alpha_Bar()->geometry()));

    // The picture has the keyboard once clicked: Up shows the next calculated angle above.
    const double start = shown();
    program.window->Picture()->setFocus();
    QTest::keyClick(program.window->Picture(), Qt::Key_Up);
    QCOMPARE(shown(), start + step);
    QTest::keyClick(program.window->Alpha_Bar(), Qt::Key_Up);  // the bar itself, too
    QCOMPARE(shown(), start + 2 * step);
    QTest::keyClick(program.window->Alpha_Bar(), Qt::Key_Down);
    QCOMPARE(shown(), start + step);
    QCOMPARE(label->text(), QString::fromStdString(corvane::Format(shown(), "#0.00")) + QChar(0xB0));
    QCOMPARE(program.window->Alpha_Bar()->value(), program.window_state.Alpha_Adjust_Bar.Value);

    // One notch of the wheel over the bar: one calculated angle.
    const QPointF at(program.window->Alpha_Bar()->width() / 2.0, program.window->Alpha_Bar()->height() / 2.0);
    QWheelEvent up(at, program.window->Alpha_Bar()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(program.window->Alpha_Bar(), &up);
    QCOMPARE(shown(), start + 2 * step);
    QWheelEvent down(at, program.window->Alpha_Bar()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(program.window->Alpha_Bar(), &down);
    QApplication::sendEvent(program.window->Alpha_Bar(), &down);
    QCOMPARE(shown(), start);
  }

  void a_dialog_larger_than_the_screen_scrolls() {
    QDialog dialog;
    auto* layout = new QGridLayout(&dialog);
    auto* menu = new QMenuBar(&dialog);
    menu->addAction("&Help");
    layout->setMenuBar(menu);
    auto* big = new QLabel("contents");
    big->setObjectName("Big");
    big->setMinimumSize(900, 800);
    layout->addWidget(big, 0, 0);
    auto* ok = new QPushButton("OK");
    layout->addWidget(ok, 1, 0);
    dialog.move(100, 50);
    const QRect screen(0, 0, 640, 480);
    QVERIFY(corvane::ui::Fit_To_Screen(dialog, screen));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* scroll = dialog.findChild<QScrollArea*>("Dialog_Scroll_Area");
    QVERIFY(scroll != nullptr);
    QVERIFY(scroll->widget()->isAncestorOf(big));
    QVERIFY(scroll->widget()->isAncestorOf(ok));
    QVERIFY(!scroll->isAncestorOf(menu));  // the menu bar stays in view
    QVERIFY(dialog.width() <= 640 && dialog.height() <= 480);
    QVERIFY(screen.contains(dialog.frameGeometry().topLeft()));
    // A dialog that fits is left as it is.
    QDialog small;
    (new QVBoxLayout(&small))->addWidget(new QLabel("small"));
    QVERIFY(!corvane::ui::Fit_To_Screen(small, screen));
    QVERIFY(small.findChild<QScrollArea*>() == nullptr);
  }
};

QTEST_MAIN(Window_Usability_Test)
#include "window_usability_test.moc"
