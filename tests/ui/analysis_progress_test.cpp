// A long analysis runs while the window goes on: it repaints, shows the progress, and offers
// Cancel, which leaves the results as they were; what the analysis tells the user comes in
// its order, from the window's thread.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/flight_commands.h"
#include "commands/main_commands.h"
#include "core/messages.h"
#include "test_app.h"
#include "ui/main_window.h"
#include "ui/program.h"

using corvane::ui::Program;

namespace {

// A sweep of 31 angles (-8 to 22 degrees) for every slot.
void Long_Sweep(corvane::Airfoil_Store& st) {
  st.Num_Alpha = 30;
  for (int s = 0; s < corvane::Slot_Count; ++s) {
    for (int k = 0; k <= st.Num_Alpha; ++k) {
      st.AoA[s][k] = (k - 8) * st.Deg_To_Rad;
      st.Reynolds[s][k] = 3000000;
      st.Free_Stream_Velocity[s][k] = st.Free_Stream_Velocity[0][0];
    }
  }
}

void Viscous(corvane::Airfoil_Store& st) {
  st.mnuInviscid = false;
  st.mnuViscous = true;
}

// The Qt services, with message boxes answered at once: each message is kept with the
// progress shown when it came and whether it came on the window's thread.
class Answering_Services : public corvane::ui::Qt_Services {
 public:
  struct Shown {
    std::string text, progress;
    bool on_window_thread;
  };
  std::vector<Shown> shown;
  const corvane::Main_Window_State* window = nullptr;

  corvane::Answer Message(const std::string& text, corvane::Buttons, corvane::Icon, const std::string&) override {
    shown.push_back({text, window->Progress.Text, QThread::currentThread() == qApp->thread()});
    return corvane::Answer::OK;
  }
};

}  // namespace

class Analysis_Progress_Test : public QObject {
  Q_OBJECT

 private slots:
  void the_window_goes_on_during_a_long_analysis_and_cancel_keeps_the_results() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    program.window->resize(1000, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    auto& st = *program.store;
    for (int s = 0; s < 3; ++s) corvane::testing::Fill_Sample_Slot(st, s, "Section " + std::to_string(s + 1), 201);
    st.Num_Airfoil = 3;
    Long_Sweep(st);
    corvane::Calculate_All(program.app);  // the results a cancelled analysis must keep
    program.window->Refresh();
    Viscous(st);
    const auto before = std::make_unique<const corvane::Airfoil_Store>(st);
    QPushButton* cancel = program.window->Cancel_Button();
    QVERIFY(!cancel->isVisible());

    // While the analysis runs, a timer keeps firing and sees the progress move on; a click on
    // the menu bar opens nothing; then Cancel is pressed.
    std::set<std::string> progress_seen;
    bool cancel_shown = false;
    bool commands_closed = false;
    bool menu_opened = true;
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, [&] {
      if (!program.window_state.Progress.Visible) return;
      progress_seen.insert(program.window_state.Progress.Text);
      if (progress_seen.size() < 3) return;
      timer.stop();
      cancel_shown = cancel->isVisible();
      commands_closed = !program.window->Action(corvane::cmd::Open)->isEnabled();
      QMenuBar* bar = program.window->menuBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
      menu_opened = QApplication::activePopupWidget() != nullptr;
      QTest::mouseClick(cancel, Qt::LeftButton);
    });
    timer.start();
    program.window->Run(corvane::cmd::Viscous);
    timer.stop();

    QVERIFY(progress_seen.size() >= 3);
    QVERIFY(cancel_shown);
    QVERIFY(commands_closed);
    QVERIFY(!menu_opened);
    QVERIFY(st == *before);
    QVERIFY(!program.window_state.Progress.Visible);
    QVERIFY(!program.window_state.Busy);
    QVERIFY(!cancel->isVisible());
    QVERIFY(program.window->Action(corvane::cmd::Open)->isEnabled());

    // Esc cancels too.
    QTimer escape;
    escape.setInterval(5);
    connect(&escape, &QTimer::timeout, [&] {
      if (program.window_state.Progress.Visible && program.window_state.Progress.Current > 2) {
        QTest::keyClick(program.window.get(), Qt::Key_Escape);
      }
    });
    escape.start();
    program.window->Run(corvane::cmd::Viscous);
    escape.stop();
    QVERIFY(st == *before);
  }

  void messages_come_in_the_engines_order_from_the_windows_thread() {
    corvane::testing::Temp_Folder folder;
    auto store = corvane::Make_Store();
    corvane::Main_Window_State window_state;
    Answering_Services services;
    services.window = &window_state;
    corvane::ui::Image_Surface picture{corvane::Surface_Kind::Main_Picture};
    corvane::App app{*store, window_state, services, picture};
    corvane::Start_Up(app, folder.str(), folder.str());
    corvane::ui::Main_Window window(app, picture);
    services.Set_Parent(&window);
    services.Set_Refresh([&] { window.Refresh(); });
    services.Set_Cancel_Button(window.Cancel_Button());

    auto& st = *store;
    corvane::testing::Fill_Sample_Slot(st, 0, "Failing", 101);
    Viscous(st);
    const int failing[] = {2, 5, 7};  // no boundary layer can start at these angles
    for (int k : failing) st.Reynolds[0][k] = 0;
    // The second airfoil has a panel of no length: its system cannot be set up.
    corvane::testing::Fill_Sample_Slot(st, 1, "Broken", 31);
    st.Foil_X[1][11] = st.Foil_X[1][10];
    st.Foil_Y[1][11] = st.Foil_Y[1][10];
    st.Num_Airfoil = 2;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    corvane::Calculate_All(app);
    timer.stop();

    // Each surface's layer fails: two messages at each of those angles, while it is shown; then
    // the failure of the second airfoil, which ended its work off the window's thread.
    QCOMPARE(services.shown.size(), 2 * std::size(failing) + 1);
    QVERIFY(services.shown.back().text.find("in the Matrix_Setup subroutine.") != std::string::npos);
    QVERIFY(services.shown.back().on_window_thread);
    for (std::size_t m = 0; m + 1 < services.shown.size(); ++m) {
      const int k = failing[m / 2];
      QCOMPARE(QString::fromStdString(services.shown[m].text),
               QString::fromStdString(corvane::msg::Boundary_Layer_Failed("Failing", st.AoA[0][k] / st.Deg_To_Rad)));
      QCOMPARE(QString::fromStdString(services.shown[m].progress), QString("Viscous %1 of 9").arg(k + 1));
      QVERIFY(services.shown[m].on_window_thread);
    }
    QVERIFY(ticks > 0);
    QCOMPARE(st.Angle_State[0][5], corvane::Angle_Status::Boundary_Layer_Failed);
    QVERIFY(st.Lift_Coef[0][6] != 0);
  }
};

QTEST_MAIN(Analysis_Progress_Test)
#include "analysis_progress_test.moc"
