// The window of the coordinate file dialog shows the table logic and forwards clicks, keys,
// scrolling and buttons to it.
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

#include "dialogs/coordinate_file_dialog.h"
#include "test_app.h"
#include "ui/coordinate_import_view.h"
#include "ui/dialog_support.h"
#include "ui/program.h"

using corvane::Coordinate_File_Dialog;
using corvane::File_Outcome;
using corvane::ui::Coordinate_Import_View;

class Coordinate_Import_View_Test : public QObject {
  Q_OBJECT

 private slots:
  void shows_the_table_and_forwards_events() {
    corvane::testing::Test_App t;
    const std::string path = std::string(CORVANE_TEST_DATA_DIR) + "/naca0012_selig.dat";
    t.services.file_choices.push_back({File_Outcome::Chosen, path, std::string(CORVANE_TEST_DATA_DIR) + "/"});
    Coordinate_File_Dialog logic(t.app);
    logic.Form_Load();
    Coordinate_Import_View view(logic, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QCOMPARE(view.File_Box()->text(), QString::fromStdString(path));
    QCOMPARE(view.Name_Box()->text(), QString("NACA 0012 (computed, 69 points)"));
    auto* table = view.Table_View();
    auto* model = table->model();
    QCOMPARE(model->rowCount(), 78);  // rows 1..78 below the header row
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("X-Coordinate"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Y-Coordinate"));
    QCOMPARE(model->headerData(4, Qt::Vertical).toString(), QString("5"));
    QCOMPARE(model->headerData(70, Qt::Vertical).toString(), QString(""));
    QCOMPARE(model->index(0, 1).data().toString(), QString("-0.001260"));
    QVERIFY(!table->currentIndex().isValid());

    // A click makes a cell current; typed keys edit it; Enter moves on and takes the value.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(2, 0)).center());
    QCOMPARE(logic.Table().Row(), 3);
    QCOMPARE(logic.Table().Col(), 1);
    QCOMPARE(table->currentIndex(), model->index(2, 0));
    for (int i = 0; i < 8; ++i) QTest::keyClick(table, Qt::Key_Backspace);
    QTest::keyClicks(table, "0.5x");
    QCOMPARE(model->index(2, 0).data().toString(), QString("0.5"));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(logic.Table().Row(), 4);
    QCOMPARE(t.st().Edit_X[3], 0.5);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(logic.Table().Col(), 2);
    QCOMPARE(table->currentIndex(), model->index(3, 1));

    // Scrolling goes to the logic, and the logic's scrolling to the table.
    table->verticalScrollBar()->setValue(20);
    QCOMPARE(logic.Table().Top_Row(), 21);
    logic.Table().Point_Out(40, 41);
    table->Refresh();
    QCOMPARE(table->verticalScrollBar()->value(), 39);
    QCOMPARE(table->currentIndex().row(), 40);

    // The name box and the buttons.
    QTest::keyClicks(view.Name_Box(), " mod");
    QCOMPARE(logic.Name_Text(), std::string("NACA 0012 (computed, 69 points) mod"));
    QTest::mouseClick(view.Button("Delete All"), Qt::LeftButton);  // answered Yes
    QCOMPARE(model->rowCount(), 259);
    QCOMPARE(view.Name_Box()->text(), QString());
    QCOMPARE(view.File_Box()->text(), QString());
    QTest::mouseClick(view.Button("OK"), Qt::LeftButton);
    QVERIFY(logic.Closed());
    QVERIFY(!view.isVisible());
  }

  void the_preview_shows_on_the_main_picture() {
    corvane::testing::Temp_Folder folder;
    corvane::ui::Program program(folder.str(), folder.str());
    program.window->resize(900, 650);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    QWidget* picture = program.window->findChild<QWidget*>(corvane::ui::Main_Picture_Name);
    QVERIFY(picture != nullptr);
    struct Paints : QObject {
      int count = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
      }
    } paints;
    picture->installEventFilter(&paints);

    Coordinate_File_Dialog logic(program.app);  // not loaded: no chooser
    auto& st = program.app.st;
    st.Edit_X[1] = 1;
    st.Edit_X[2] = 0;
    st.Edit_X[3] = 1;
    st.Edit_Y[1] = 0;
    st.Edit_Y[2] = 0.1;
    st.Edit_Y[3] = 0;
    logic.Table().Show_List(3);
    Coordinate_Import_View view(logic, program.window.get());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(50);
    paints.count = 0;
    auto* table = view.Table_View();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 0)).center());
    QTRY_VERIFY(paints.count > 0);
    const QImage& image = program.picture.Image();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    QVERIFY(dark > 100);  // the outline
    view.reject();
  }

  void a_point_opened_by_add_coordinates_is_typed_in_at_once() {
    corvane::testing::Test_App t;
    const std::string path = std::string(CORVANE_TEST_DATA_DIR) + "/naca0012_selig.dat";
    t.services.file_choices.push_back({File_Outcome::Chosen, path, std::string(CORVANE_TEST_DATA_DIR) + "/"});
    Coordinate_File_Dialog logic(t.app);
    logic.Form_Load();
    Coordinate_Import_View view(logic, nullptr);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    auto* table = view.Table_View();
    auto* model = table->model();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(4, 0)).center());
    QCOMPARE(QApplication::focusWidget(), table);

    QTest::mouseClick(view.Button("Add Coordinates"), Qt::LeftButton);
    QCOMPARE(logic.Table().Count(), 70);
    QCOMPARE(model->index(4, 0).data().toString(), QString());
    // What the user types next goes where the keyboard is: into the new point's x cell.
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClicks(QApplication::focusWidget(), "0.9");
    QCOMPARE(model->index(4, 0).data().toString(), QString("0.9"));
    // Delete Coordinates leaves the keyboard with the table too.
    QTest::mouseClick(view.Button("Delete Coordinates"), Qt::LeftButton);
    QCOMPARE(logic.Table().Count(), 69);
    QCOMPARE(QApplication::focusWidget(), table);
    // The buttons are still reached with the Tab key.
    QVERIFY(view.Button("Add Coordinates")->focusPolicy() & Qt::TabFocus);
    view.reject();
  }

  void escape_cancels() {
    corvane::testing::Test_App t;
    t.Fill_Slot(0, "Kept", 21);
    Coordinate_File_Dialog logic(t.app);
    logic.Form_Load();  // the chooser is cancelled
    Coordinate_Import_View view(logic, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Table_View()->model()->rowCount(), 30);
    view.Name_Box()->setFocus();
    QTest::keyClicks(view.Name_Box(), "x");
    QTest::keyClick(view.Name_Box(), Qt::Key_Escape);
    QVERIFY(logic.Closed());
    QCOMPARE(t.st().Airfoil_Name[0], std::string("Kept"));
    QVERIFY(!t.st().Dialog_OK);
  }
};

QTEST_MAIN(Coordinate_Import_View_Test)
#include "coordinate_import_view_test.moc"
