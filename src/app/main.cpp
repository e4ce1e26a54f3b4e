#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include "core/heap.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
  corvane::Keep_Freed_Memory();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Corvane");
  QApplication::setApplicationVersion("2.2");
  // The list of recent files is kept in the user's settings folder.
  const QString settings_folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  corvane::ui::Program program(QCoreApplication::applicationDirPath().toStdString(),
                               QDir::currentPath().toStdString(),
                               settings_folder.isEmpty() ? std::string() : (settings_folder + "/Corvane.ini").toStdString());
  // Maximised; the size also holds where no window manager maximises it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    program.window->setGeometry(screen->availableGeometry());
  }
  program.window->showMaximized();
  return QApplication::exec();
}
