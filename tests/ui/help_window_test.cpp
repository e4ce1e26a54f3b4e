// Help opens in the program's own window, on every machine: no web browser is asked for.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "commands/main_commands.h"
#include "core/runtime_error.h"
#include "dialog_lookup.h"
#include "test_app.h"
#include "ui/help_window.h"
#include "ui/program.h"

using corvane::ui::Program;

// Counts the addresses handed to the desktop: help must need none.
class Desktop_Spy : public QObject {
  Q_OBJECT

 public:
  int opened = 0;

 public slots:
  void Open(const QUrl&) { ++opened; }
};

namespace {

// The program folder with the help pages beside it, as the build copies them.
void Copy_Help(const QString& folder) {
  const QDir from(QString(CORVANE_DATA_DIR) + "/Help");
  QDir(folder).mkpath("Help");
  for (const QString& name : from.entryList(QDir::Files)) {
    QFile::copy(from.filePath(name), folder + "/Help/" + name);
  }
}

}  // namespace

class Help_Window_Test : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QDesktopServices::setUrlHandler("file", &spy_, "Open");
    QDesktopServices::setUrlHandler("http", &spy_, "Open");
    QDesktopServices::setUrlHandler("https", &spy_, "Open");
  }
  void cleanup() {
    for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
  }

  void help_shows_its_page_with_pictures_links_and_history() {
    corvane::testing::Temp_Folder folder;
    Copy_Help(QString::fromStdString(folder.str()));
    Program program(folder.str(), folder.str());
    program.window->resize(900, 700);
    program.window->show();

    program.window->Action(corvane::cmd::Help)->trigger();  // F1 with no airfoil: the contents
    corvane::ui::Help_Window* help = program.services.Help();
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTextBrowser* browser = help->Browser();
    QCOMPARE(browser->source().fileName(), QString("Help.htm"));
    QCOMPARE(help->windowTitle(), QString("Corvane Help"));
    QVERIFY(browser->toPlainText().contains("Getting started"));
    QCOMPARE(spy_.opened, 0);

    // A link to another page, with its picture; then back and forward.
    browser->setSource(QUrl("HelpMainWindow.htm"));
    QCOMPARE(browser->source().fileName(), QString("HelpMainWindow.htm"));
    const QVariant picture = browser->document()->resource(
        QTextDocument::ImageResource, QUrl::fromLocalFile(QString::fromStdString(folder.str()) + "/Help/HelpMainWindow.svg"));
    QVERIFY2(picture.isValid() && !picture.value<QImage>().isNull(), "the page's picture loads");
    auto* back = help->findChild<QAction*>("Help_Back");
    auto* forward = help->findChild<QAction*>("Help_Forward");
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(browser->source().fileName(), QString("Help.htm"));
    QVERIFY(forward->isEnabled());
    forward->trigger();
    QCOMPARE(browser->source().fileName(), QString("HelpMainWindow.htm"));
    help->findChild<QAction*>("Help_Contents")->trigger();
    QCOMPARE(browser->source().fileName(), QString("Help.htm"));

    // Context help opens at its page, in the same window.
    program.window->Action(corvane::cmd::Current_View_Help)->trigger();
    QCOMPARE(program.services.Help(), help);
    QCOMPARE(browser->source().fileName(), QString("HelpSurfaceVelocity.htm"));
    QCOMPARE(help->windowTitle(), QString("The Surface Velocity view"));

    // The page on the method and its accuracy, from the contents page.
    browser->setSource(QUrl::fromLocalFile(QString::fromStdString(folder.str()) + "/Help/HelpAccuracy.htm"));
    QVERIFY(browser->toPlainText().contains("0.00628"));
    QCOMPARE(spy_.opened, 0);
  }

  void help_over_a_modal_dialog_can_be_used_while_the_dialog_is_up() {
    corvane::testing::Temp_Folder folder;
    Copy_Help(QString::fromStdString(folder.str()));
    Program program(folder.str(), folder.str());
    program.window->show();
    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      for (QAction* action : dialog->findChildren<QAction*>()) {
        if (action->text() == "&Help") action->trigger();
      }
      corvane::ui::Help_Window* help = program.services.Help();
      QVERIFY(help != nullptr);
      QCOMPARE(help->Browser()->source().fileName(), QString("HelpNaca4.htm"));
      QCOMPARE(help->parentWidget(), dialog);  // so the dialog does not block it
      checked = true;
      corvane::testing::Button(dialog, "Cancel")->click();
    });
    program.window->Action(corvane::cmd::Create_Naca_4_5)->trigger();
    QVERIFY(checked);
    QCOMPARE(spy_.opened, 0);
  }

  void a_missing_page_is_the_file_error() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    bool raised = false;
    try {
      program.services.Open_Document(folder.str() + "/Help/Nothing.htm");
    } catch (const corvane::Runtime_Error& e) {
      raised = e.number == 53;
    }
    QVERIFY(raised);
    QVERIFY(program.services.Help() == nullptr);
  }

 private:
  Desktop_Spy spy_;
};

QTEST_MAIN(Help_Window_Test)
#include "help_window_test.moc"
