#include "ui/qt_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QSaveFile>
#include <QThread>
#include <exception>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/dialog.h"
#include "core/runtime_error.h"
#include "ui/dialog_support.h"

namespace corvane::ui {

namespace {

QString Text(const std::string& text) {
  QString q = QString::fromStdString(text);
  q.replace("\r\n", "\n");
  return q;
}

const QString Program_Title = QStringLiteral("Corvane");

}  // namespace

// A help window without an owner window goes with the services.
Qt_Services::~Qt_Services() { delete help_.data(); }

Answer Qt_Services::Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
  QMessageBox box(parent_);
  box.setWindowTitle(title.empty() ? Program_Title : QString::fromStdString(title));
  box.setText(Text(text));
  switch (icon) {
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::None: break;
  }
  switch (buttons) {
    case Buttons::OK:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case Buttons::Yes_No:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case Buttons::Retry_Cancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Retry);
      break;
  }
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int result = box.exec();
  QApplication::restoreOverrideCursor();
  switch (result) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Cancel: return Answer::Cancel;
    default:
      // Closing a question box without an answer counts as its negative button.
      if (buttons == Buttons::Yes_No) return Answer::No;
      if (buttons == Buttons::Retry_Cancel) return Answer::Cancel;
      return Answer::OK;
  }
}

std::string Qt_Services::Prompt(const std::string& prompt) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, Program_Title, Text(prompt), QLineEdit::Normal, QString(), &ok);
  return ok ? text.toStdString() : std::string{};
}

QStringList Qt_Services::Name_Filters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(';', ' ');
    if (patterns.isEmpty()) continue;
    if (!description.endsWith('(' + patterns + ')') && !description.endsWith("(" + patterns + ") ")) {
      description = description.isEmpty() ? patterns : description + " (" + patterns + ")";
    }
    filters << description;
  }
  return filters;
}

File_Choice Qt_Services::Choose_File(const File_Request& request) {
  QFileDialog dialog(parent_);
  dialog.setWindowTitle(request.Mode == File_Mode::Open ? "Open" : "Save As");
  dialog.setAcceptMode(request.Mode == File_Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.Mode == File_Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  const QStringList filters = Name_Filters(request.Filter);
  dialog.setNameFilters(filters);
  if (request.Filter_Index >= 1 && request.Filter_Index <= filters.size()) {
    dialog.selectNameFilter(filters[request.Filter_Index - 1]);
  }
  QString folder = QString::fromStdString(request.Start_Folder);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::currentPath();
  dialog.setDirectory(folder);
  if (!request.Proposed_Name.empty()) dialog.selectFile(QString::fromStdString(request.Proposed_Name));
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  QApplication::restoreOverrideCursor();
  if (!chosen) return {File_Outcome::Cancelled, {}, {}};
  const QString path = dialog.selectedFiles().first();
  const int filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return {File_Outcome::Chosen, path.toStdString(), QFileInfo(path).absolutePath().toStdString(), filter};
}

void Qt_Services::Open_Document(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (!QFileInfo::exists(file)) Raise(err::File_Not_Found);
  // Over a modal dialog the window must belong to it, or the dialog would block it.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = parent_;
  if (help_ == nullptr) {
    help_ = new Help_Window(owner);
  } else if (help_->parentWidget() != owner) {
    help_->setParent(owner, help_->windowFlags());
  }
  help_->Show_Page(file);
}

void Qt_Services::Show_Modal(Modal_Dialog& dialog) {
  const auto found = views_.find(std::type_index(typeid(dialog)));
  if (found == views_.end()) Raise(err::Invalid_Argument);
  dialog.Reopen();
  dialog.Form_Load();
  if (dialog.Closed()) return;
  std::unique_ptr<QDialog> view = found->second(dialog, parent_);
  view->setWindowTitle(QString::fromStdString(dialog.Caption()));
  if (const QScreen* screen = parent_ != nullptr ? parent_->screen() : QGuiApplication::primaryScreen()) {
    Fit_To_Screen(*view, screen->availableGeometry());
  }
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  view->exec();
  QApplication::restoreOverrideCursor();
}

void Qt_Services::Yield() {
  if (refresh_) refresh_();
  if (!working_) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// While work runs: the user's input goes only to the Cancel button, and Esc cancels. A question
// the work asks meanwhile is answered as usual (its box is modal).
class Qt_Services::Input_Filter : public QObject {
 public:
  explicit Input_Filter(Qt_Services& services) : services_(services) { qApp->installEventFilter(this); }
  ~Input_Filter() override { qApp->removeEventFilter(this); }
  Input_Filter(const Input_Filter&) = delete;
  Input_Filter& operator=(const Input_Filter&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window system's window passes every event on to its widgets: they are judged there.
    if (services_.in_call_ || watched->isWindowType()) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) services_.Cancel_Work();
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return watched != services_.cancel_button_.data();
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
        return true;
      default:
        return false;
    }
  }

 private:
  Qt_Services& services_;
};

void Qt_Services::Set_Cancel_Button(QAbstractButton* button) {
  cancel_button_ = button;
  if (button == nullptr) return;
  button->hide();
  QObject::connect(button, &QAbstractButton::clicked, button, [this] { Cancel_Work(); });
}

void Qt_Services::Run_Work(const std::function<void()>& work) {
  if (working_ || QCoreApplication::instance() == nullptr) {  // already off the window's events
    work();
    return;
  }
  // While the work runs: the input filter, the Cancel button, and no request left over.
  struct Under_Way {
    Qt_Services& services;
    Input_Filter filter{services};
    explicit Under_Way(Qt_Services& s) : services(s) {
      services.working_ = true;
      services.cancel_requested_ = false;
      if (services.cancel_button_ != nullptr) {
        services.cancel_button_->show();
        services.cancel_button_->raise();
      }
    }
    ~Under_Way() {
      if (services.cancel_button_ != nullptr) services.cancel_button_->hide();
      services.working_ = false;
      services.cancel_requested_ = false;
    }
    Under_Way(const Under_Way&) = delete;
    Under_Way& operator=(const Under_Way&) = delete;
  };
  std::exception_ptr failure;
  {
    const Under_Way under_way(*this);
    if (refresh_) refresh_();
    std::atomic<bool> done = false;
    std::thread worker([&] {
      try {
        work();
      } catch (...) {
        failure = std::current_exception();
      }
      done = true;
      // Wakes the window's thread, which may be waiting for events.
      QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    worker.join();
  }
  if (failure) std::rethrow_exception(failure);
}

void Qt_Services::On_Window_Thread(const std::function<void()>& call) {
  if (QCoreApplication::instance() == nullptr || QThread::currentThread() == qApp->thread()) {
    call();
    return;
  }
  if (cancel_requested_) throw Work_Cancelled{};
  // The hand-over is guarded by a standard mutex (besides the window's event queue), so that
  // the thread checker sees it too. The call takes the mutex once this thread waits.
  std::mutex hand_over;
  std::condition_variable answered;
  bool done = false;
  std::exception_ptr failure;
  std::unique_lock<std::mutex> waiting(hand_over);
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        const std::lock_guard<std::mutex> calling(hand_over);
        in_call_ = true;
        try {
          call();
        } catch (...) {
          failure = std::current_exception();
        }
        in_call_ = false;
        done = true;
        answered.notify_one();
      },
      Qt::QueuedConnection);
  answered.wait(waiting, [&] { return done; });
  waiting.unlock();
  if (failure) std::rethrow_exception(failure);
  if (cancel_requested_) throw Work_Cancelled{};
}

void Qt_Services::Set_Busy_Pointer(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busy_depth_;
  } else if (busy_depth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busy_depth_;
  }
}

bool Qt_Services::Save_Picture(Output_Surface& picture, const std::string& path) {
  return Save_Picture_As(picture, path, Picture_Format::Bitmap, {});
}

bool Qt_Services::Save_Picture_As(Output_Surface& picture, const std::string& path, Picture_Format format,
                                  const std::function<void(Output_Surface&)>& redraw) {
  auto* image = dynamic_cast<Image_Surface*>(&picture);
  if (image == nullptr) return false;
  const QString file = QString::fromStdString(path);
  switch (format) {
    case Picture_Format::Bitmap: return image->Save_Image(file, "BMP");
    case Picture_Format::Png: return image->Save_Image(file, "PNG");
    case Picture_Format::Svg:
    case Picture_Format::Pdf: break;
  }
  if (!redraw) return false;
  // The page goes to a temporary file beside the target, which replaces it once complete.
  QSaveFile output(file);
  if (!output.open(QIODevice::WriteOnly)) return false;
  Vector_Surface page(format == Picture_Format::Svg ? Vector_Surface::Format::Svg : Vector_Surface::Format::Pdf,
                      output, *image);
  redraw(page);
  return page.Finish() && output.commit();
}

bool Qt_Services::Printer_Dialog() {
  QPrintDialog dialog(&printer_.Printer(), parent_);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace corvane::ui
