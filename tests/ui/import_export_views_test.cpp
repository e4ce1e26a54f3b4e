// The windows of the drawing-file writer and of the two import dialogs: text boxes, option
// buttons and "save" go to the logic; the import window shows an outline in its table while
// the user is asked whether it is the right one.
#include <QLineEdit>
#include <fstream>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "dialogs/dxf_import_dialog.h"
#include "drawing_text.h"
#include "geometry_files/coordinate_file.h"
#include "geometry_files/dxf_writer.h"
#include "sample_outline.h"
#include "test_app.h"
#include "ui/coordinate_import_view.h"
#include "ui/dxf_save_view.h"

using corvane::Dxf_Form;
using corvane::Dxf_Import_Dialog;
using corvane::Dxf_Save_Dialog;
using corvane::File_Outcome;

class Import_Export_Views_Test : public QObject {
  Q_OBJECT

 private slots:
  void the_drawing_writer_window_forwards_its_boxes_and_buttons() {
    corvane::testing::Test_App t;
    t.Fill_Slot(0, "Held", 31);
    Dxf_Save_Dialog logic(t.app);
    logic.Form_Load();
    auto view = corvane::ui::Make_Dxf_Save_View(logic, nullptr);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));

    auto* x = view->findChild<QLineEdit*>("X_Coordinate");
    auto* chord = view->findChild<QLineEdit*>("Chord_Length");
    QVERIFY(x && chord);
    QCOMPARE(x->text(), QString("0.0"));
    QCOMPARE(chord->text(), QString("1.0"));
    QRadioButton* line = nullptr;
    for (auto* option : view->findChildren<QRadioButton*>()) {
      if (option->text() == "Continuous Polyline") QVERIFY(option->isChecked());
      if (option->text() == "Line") line = option;
    }
    QVERIFY(line != nullptr);

    x->selectAll();
    QTest::keyClicks(x, "10");
    QCOMPARE(logic.X_Coordinate(), std::string("10"));
    chord->selectAll();
    QTest::keyClicks(chord, "0");
    line->click();
    QCOMPARE(logic.Form(), Dxf_Form::Line);

    const std::string path = t.folder.str() + "/held.dxf";
    t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str() + "/"});
    QTest::mouseClick(view->findChild<QPushButton*>("Save"), Qt::LeftButton);
    QCOMPARE(chord->text(), QString("1"));  // a chord of 0 is written as 1
    QVERIFY(view->isVisible());
    QCOMPARE(corvane::Read_Text_File(path).value_or(""),
             corvane::Dxf_File_Text(t.st(), 0, Dxf_Form::Line, {1, 10, 0, 0}));

    QTest::keyClick(view.get(), Qt::Key_Escape);
    QVERIFY(logic.Closed());
  }

  void the_import_window_shows_each_outline_while_asking() {
    corvane::testing::Test_App t;
    Dxf_Import_Dialog logic(t.app);
    logic.Form_Load();  // the chooser is cancelled: an empty table
    corvane::ui::Coordinate_Import_View view(logic, nullptr, Dxf_Import_Dialog::Offset_Twips);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Table_View()->model()->rowCount(), 259);

    const std::string path = t.folder.str() + "/two.dxf";
    {
      std::ofstream file(path, std::ios::binary);
      file << corvane::testing::Drawing()
                  .Polyline(corvane::testing::Naca_Outline(41))
                  .Polyline(corvane::testing::Naca_Outline(35))
                  .Text();
    }
    t.services.file_choices.push_back({File_Outcome::Chosen, path, t.folder.str() + "/"});
    t.services.answers = {corvane::Answer::OK, corvane::Answer::No, corvane::Answer::Yes};
    std::vector<int> rows_when_asked;
    t.services.on_message = [&](const corvane::testing::Shown_Message& m) {
      if (m.buttons == corvane::Buttons::Yes_No) rows_when_asked.push_back(view.Table_View()->model()->rowCount());
    };
    QAction* open = nullptr;
    for (QAction* action : view.findChild<QMenuBar*>()->actions()) {
      if (action->text() == "&Open") open = action;
    }
    QVERIFY(open != nullptr);
    open->trigger();
    QCOMPARE(rows_when_asked, (std::vector<int>{50, 44}));  // N + 10 rows below the header row
    QCOMPARE(view.File_Box()->text(), QString::fromStdString(path));
    QCOMPARE(logic.Table().Count(), 35);
    view.reject();
    QVERIFY(logic.Closed());
  }
};

QTEST_MAIN(Import_Export_Views_Test)
#include "import_export_views_test.moc"
