// The services over Qt: message boxes, input dialogs, file dialogs, the help window, modal
// dialog views, the event loop and the printer.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "core/services.h"
#include "ui/help_window.h"
#include "ui/painter_surface.h"

namespace corvane::ui {

class Qt_Services : public Services {
 public:
  // Builds the Qt view of one kind of dialog logic.
  using View_Factory = std::function<std::unique_ptr<QDialog>(Modal_Dialog&, QWidget* parent)>;

  Qt_Services() = default;
  ~Qt_Services() override;
  Qt_Services(const Qt_Services&) = delete;
  Qt_Services& operator=(const Qt_Services&) = delete;

  void Set_Parent(QWidget* parent) { parent_ = parent; }
  // Called before events are let through during a long command, so the window shows the
  // latest state.
  void Set_Refresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }

  template <class Logic>
  void Register_View(std::function<std::unique_ptr<QDialog>(Logic&, QWidget*)> factory) {
    views_[std::type_index(typeid(Logic))] = [factory](Modal_Dialog& d, QWidget* parent) {
      return factory(static_cast<Logic&>(d), parent);
    };
  }

  Answer Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
  std::string Prompt(const std::string& prompt) override;
  File_Choice Choose_File(const File_Request& request) override;
  void Open_Document(const std::string& path) override;
  void Show_Modal(Modal_Dialog& dialog) override;
  // While a piece of work runs, the window's events go on by themselves: only the refresh.
  void Yield() override;
  void Set_Busy_Pointer(bool busy) override;
  // The work runs on a thread of its own while the window's events go on, all but the user's
  // input: that reaches only the Cancel button (Esc presses it too).
  void Run_Work(const std::function<void()>& work) override;
  void On_Window_Thread(const std::function<void()>& call) override;

  // The button that cancels the work under way: shown only while one runs.
  void Set_Cancel_Button(QAbstractButton* button);
  // Asks the work under way to stop at its next call to the window's thread.
  void Cancel_Work() { cancel_requested_ = true; }
  Output_Surface& Printer() override { return printer_; }
  void Printer_Discard() override { printer_.Discard(); }
  void Printer_Set_Landscape(bool landscape) override { printer_.Set_Landscape(landscape); }
  bool Printer_Dialog() override;
  // A document the printer could not take is dropped.
  void Printer_End_Document() override {
    if (!printer_.Print_Page()) printer_.Discard();
  }
  void Printer_New_Page() override { printer_.New_Page(); }
  bool Save_Picture(Output_Surface& picture, const std::string& path) override;
  bool Save_Picture_As(Output_Surface& picture, const std::string& path, Picture_Format format,
                       const std::function<void(Output_Surface&)>& redraw) override;

  // Converts the "desc|pattern|desc|pattern|" filter form to Qt's name filters.
  static QStringList Name_Filters(const std::string& filter);

  // The help window, once a page has been opened (it stays until the program ends, or until
  // the dialog it was opened over closes).
  Help_Window* Help() const { return help_; }

 private:
  QWidget* parent_ = nullptr;
  std::function<void()> refresh_;
  std::map<std::type_index, View_Factory> views_;
  Printer_Surface printer_;
  int busy_depth_ = 0;
  QPointer<Help_Window> help_;
  QPointer<QAbstractButton> cancel_button_;
  std::atomic<bool> working_ = false;
  std::atomic<bool> cancel_requested_ = false;
  // Set while a call of the work runs on the window's thread: the user answers its questions.
  bool in_call_ = false;
  class Input_Filter;
};

}  // namespace corvane::ui
