// The view of the "Results" table window shows its logic's text read-only in "Courier New",
// keeps the text box at its share of the window through resizes, and forwards "&Print".
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "reports/results_table.h"
#include "test_app.h"
#include "ui/painter_surface.h"
#include "ui/results_table_view.h"

using corvane::testing::Test_App;

class Results_Table_View_Test : public QObject {
  Q_OBJECT

 private slots:
  void shows_the_text_and_follows_resizes() {
    Test_App t;
    t.st().Screen_Font_Size = 12;
    corvane::Results_Table_Dialog logic(t.app, "\r\n  NACA 2412\r\n  Alpha  Coef\r\n");
    logic.Form_Load();
    QWidget main_window;
    main_window.resize(900, 640);
    auto view = corvane::ui::Make_Results_Table_View(logic, &main_window);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QCOMPARE(view->height(), 640);

    auto* text = view->findChild<QPlainTextEdit*>("Results_Text");
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->toPlainText(), QString("\n  NACA 2412\n  Alpha  Coef\n"));
    QCOMPARE(text->font().family(), QString("Courier New"));
    QCOMPARE(text->font().pointSizeF(), 12.0);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    for (const QSize size : {QSize(700, 500), QSize(420, 900)}) {
      view->resize(size);
      QCoreApplication::processEvents();
      const auto& box = logic.Text_Box();
      const int menu = view->findChild<QMenuBar*>()->height();
      QCOMPARE(text->geometry(), QRect(box.Left, menu + box.Top, box.Width, box.Height));
      QCOMPARE(box.Width, static_cast<int>(std::lround(0.99 * size.width())) -
                              static_cast<int>(std::lround(0.01 * size.width())));
    }
  }

  void print_asks_for_the_print_and_closes() {
    Test_App t;
    corvane::Results_Table_Dialog logic(t.app, "text");
    logic.Form_Load();
    auto view = corvane::ui::Make_Results_Table_View(logic, nullptr);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    auto* print = view->findChild<QAction*>("mnuPrint");
    QVERIFY(print);
    QCOMPARE(print->text(), QString("&Print"));
    print->trigger();
    QVERIFY(logic.Closed());
    QVERIFY(t.st().Print_Requested);
    QVERIFY(view->isHidden());
  }

  void offers_csv_copy_and_the_accuracy_page() {
    Test_App t;
    corvane::Results_Table_Dialog logic(t.app, "\r\n  NACA 2412\r\n  Alpha  Coef\r\n", {0});
    logic.Form_Load();
    auto view = corvane::ui::Make_Results_Table_View(logic, nullptr);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QStringList menus;
    for (QAction* action : view->findChild<QMenuBar*>()->actions()) menus << action->text();
    QCOMPARE(menus, (QStringList{"&Print", "Save as CS&V", "&Copy", "Method and &Accuracy"}));

    // Copy: the whole table, or what is selected.
    view->findChild<QAction*>("mnuCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("\n  NACA 2412\n  Alpha  Coef\n"));
    auto* text = view->findChild<QPlainTextEdit*>("Results_Text");
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    view->findChild<QAction*>("mnuCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("NACA 2412"));

    view->findChild<QAction*>("mnuAccuracy")->trigger();
    QCOMPARE(t.services.opened_documents.back(), t.st().App_Folder + "Help/HelpAccuracy.htm");
    view->findChild<QAction*>("mnuSaveCsv")->trigger();  // the chooser, cancelled
    QCOMPARE(t.services.file_requests.back().Proposed_Name, t.st().Airfoil_Name[0] + " Polar.csv");

    // Without airfoils to save, no "Save as CSV".
    corvane::Results_Table_Dialog surface(t.app, "text");
    auto plain = corvane::ui::Make_Results_Table_View(surface, nullptr);
    QVERIFY(plain->findChild<QAction*>("mnuSaveCsv") == nullptr);
  }

  void shades_failed_and_separated_rows_and_says_what_the_shades_mean() {
    Test_App t;
    using corvane::Marked_Row;
    using corvane::Polar_Status;
    corvane::Results_Table_Dialog logic(t.app, "  Alpha\r\n  -2.00\r\n   0.00\r\n   4.00\r\n", {0},
                                        {Marked_Row{2, Polar_Status::Failed}, Marked_Row{3, Polar_Status::Separated}});
    logic.Form_Load();
    auto view = corvane::ui::Make_Results_Table_View(logic, nullptr);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    auto* text = view->findChild<QPlainTextEdit*>("Results_Text");
    const auto shades = text->extraSelections();
    QCOMPARE(shades.size(), 2);
    QCOMPARE(shades[0].cursor.block().text(), QString("   0.00"));
    QCOMPARE(shades[1].cursor.block().text(), QString("   4.00"));
    QVERIFY(shades[0].format.background().color() != shades[1].format.background().color());
    QVERIFY(text->toPlainText().contains("Shaded rows: red, boundary layer not computed"));
    // Copy gives the table alone.
    view->findChild<QAction*>("mnuCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("  Alpha\n  -2.00\n   0.00\n   4.00\n"));

    // Nothing marked, no key.
    corvane::Results_Table_Dialog plain(t.app, "  Alpha\r\n   0.00\r\n");
    auto unmarked = corvane::ui::Make_Results_Table_View(plain, nullptr);
    QVERIFY(unmarked->findChild<QPlainTextEdit*>("Results_Text")->extraSelections().isEmpty());
    QVERIFY(!unmarked->findChild<QPlainTextEdit*>("Results_Text")->toPlainText().contains("Shaded"));
  }

  void printer_pages_follow_new_page() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pages.pdf");
    corvane::ui::Printer_Surface printer;
    printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    printer.Printer().setOutputFileName(pdf);
    printer.Print("first page");
    printer.New_Page();
    QCOMPARE(printer.Current_Y(), 0.0);
    printer.Print("second page");
    printer.New_Page();
    printer.Print("third page");
    QVERIFY(printer.Print_Page());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(file.readAll());
    QCOMPARE(content.count(QRegularExpression("/Type\\s*/Page[^s]")), 3);
  }
};

QTEST_MAIN(Results_Table_View_Test)
#include "results_table_view_test.moc"
