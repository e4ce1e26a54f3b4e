// The program's own help window: the help pages in a text browser, with their links, pictures,
// back and forward and the contents page, so help needs no web browser.
#pragma once

#include <QMainWindow>
#include <QString>

class QTextBrowser;
class QAction;

namespace corvane::ui {

class Help_Window : public QMainWindow {
 public:
  explicit Help_Window(QWidget* parent);

  // Shows the page (a help file, optionally with "#anchor") and brings the window up.
  void Show_Page(const QString& path);
  QTextBrowser* Browser() const { return browser_; }

 private:
  void Go_Home();

  QTextBrowser* browser_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QString home_;  // the contents page of the folder of the last page opened
};

}  // namespace corvane::ui
