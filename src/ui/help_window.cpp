#include "ui/help_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include "ui/product_art.h"

namespace corvane::ui {

namespace {
const QString Contents_Page = QStringLiteral("Help.htm");
}  // namespace

Help_Window::Help_Window(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName("Help_Window");
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowIcon(Product_Icon());
  setWindowTitle("Corvane Help");

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("Help_Browser");
  browser_->setOpenExternalLinks(true);  // web addresses go to the desktop's browser, if there is one
  setCentralWidget(browser_);

  QToolBar* bar = addToolBar("Navigation");
  bar->setObjectName("Help_Navigation");
  bar->setMovable(false);
  back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), "&Back");
  back_->setObjectName("Help_Back");
  back_->setShortcut(QKeySequence::Back);
  forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), "&Forward");
  forward_->setObjectName("Help_Forward");
  forward_->setShortcut(QKeySequence::Forward);
  QAction* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), "&Contents");
  home->setObjectName("Help_Contents");
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(home, &QAction::triggered, this, [this] { Go_Home(); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Corvane Help") : title);
  });

  QSize size(820, 720);
  if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
}

void Help_Window::Show_Page(const QString& path) {
  const int hash = path.indexOf('#');
  const QString file = hash < 0 ? path : path.left(hash);
  QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
  if (hash >= 0) url.setFragment(path.mid(hash + 1));
  home_ = QFileInfo(file).absoluteDir().filePath(Contents_Page);
  browser_->setSource(url);
  show();
  raise();
  activateWindow();
}

void Help_Window::Go_Home() {
  if (!home_.isEmpty()) browser_->setSource(QUrl::fromLocalFile(home_));
}

}  // namespace corvane::ui
