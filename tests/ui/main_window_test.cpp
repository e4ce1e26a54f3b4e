// The main window opens with its caption, controls and the whole menu bar.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "commands/main_commands.h"
#include "failing_writes.h"
#include "test_app.h"
#include "ui/program.h"

using corvane::ui::Program;

namespace {

// "Menu/Submenu/Entry|Shortcut" for every entry, "Menu/-" for a separator.
void Flatten(QMenu* menu, const QString& path, QStringList& out) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      out << path + "/-";
    } else if (action->menu() != nullptr) {
      Flatten(action->menu(), path + "/" + action->text(), out);
    } else {
      out << path + "/" + action->text() + "|" + action->shortcut().toString();
    }
  }
}

}  // namespace

class Main_Window_Test : public QObject {
  Q_OBJECT

 private slots:
  void opens_with_its_caption_and_controls() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    program.window->resize(1000, 700);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    QCOMPARE(program.window->windowTitle(), QString("Corvane - 2.2"));
    QCOMPARE(program.window->Slot_Button(0)->text(), QString("1"));
    QVERIFY(program.window->Slot_Button(0)->isChecked());
    QVERIFY(program.window->Slot_Button(0)->isEnabled());
    QVERIFY(!program.window->Slot_Button(1)->isEnabled());
    QVERIFY(!program.window->Slot_Button(2)->isEnabled());
    QCOMPARE(program.window->Alpha_Bar()->maximum(), 3000);
    QCOMPARE(program.window->Alpha_Bar()->value(), 2200);
    QCOMPARE(program.window->Scale_Bar()->maximum(), 2000);
    QVERIFY(program.picture.Scale_Width() > 500);
    // The empty program shows its splash picture.
    QVERIFY(program.window->Splash() != nullptr);
  }

  void has_every_menu_entry_with_its_shortcut() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    QStringList found;
    for (QAction* top : program.window->menuBar()->actions()) {
      Flatten(top->menu(), QString(top->text()).remove('&'), found);
    }
    const QStringList expected = {
        "File/&Open ...|Ctrl+O",
        "File/Import/Drawing Interchange (.dxf) ...|",
        "File/Import/X, Y, Z  Data ...|",
        "File/Close|Ctrl+W",
        "File/-",
        "File/Create/NACA 4 and 5 digit ...|",
        "File/Create/NACA 6 and 7 Series ...|",
        "File/Create/Marlow ...|",
        "File/-",
        "File/Inverse Design ...|",
        "File/-",
        "File/Save/Airfoil Coordinates/Top Surface First|",
        "File/Save/Airfoil Coordinates/Bottom Surface First|",
        "File/Save/Airfoil Coordinates/Mixed Format|",
        "File/Save/Airfoil Coordinates/-",
        "File/Save/Airfoil Coordinates/Drawing Interchange (.dxf) ...|",
        "File/Save/Results/Coefficients|",
        "File/Save/Results/Surface Values|",
        "File/Save/Results/Polar (CSV)|",
        "File/Save/Image|",
        "File/-",
        "File/&Print|Ctrl+P",
        "File/-",
        "File/E&xit|Ctrl+X",
        "Edit/Control Surface Modeling ...|",
        "Edit/-",
        "Edit/Mean Line Modification ...|",
        "Edit/-",
        "Edit/Coordinate Spacing ...|",
        "Edit/Surface Smoothing ...|",
        "View/Current View Help|",
        "View/-",
        "View/Surface Velocity|",
        "View/Pressure Coefficient/Pressure Coefficient vs Surface|",
        "View/Pressure Coefficient/Pressure Coefficient vs Chord|",
        "View/Boundary Layer Thickness|",
        "View/Gamma|",
        "View/-",
        "View/Alpha Plot ...|",
        "View/Drag Polar ...|",
        "View/Surface Velocity vs Chord ...|",
        "View/-",
        "View/Tabulated Results/Coefficients ...|",
        "View/Tabulated Results/Surface Values ...|",
        "Tools/Multiple Airfoils/Airfoil 1|",
        "Tools/Multiple Airfoils/Airfoil 2|",
        "Tools/Multiple Airfoils/Airfoil 3|",
        "Tools/Multiple Airfoils/-",
        "Tools/Multiple Airfoils/Delete Selected Airfoil|",
        "Tools/Show Airfoil Coordinates|",
        "Tools/Graphic Options ...|",
        "Tools/Rename Airfoil ...|",
        "Tools/-",
        "Tools/Angle of Attack Range ...|",
        "Options/Inviscid|",
        "Options/Viscous|",
        "Options/-",
        "Options/Reynolds Number ...|",
        "Options/Constant Lift ...|",
        "Options/Wing Simulation ...|",
        "Options/-",
        "Options/Compressibility|",
        "Options/Surface Conditions ...|",
        "Help/Corvane Help ...|F1",
        "Help/-",
        "Help/About ...|",
    };
    QCOMPARE(found, expected);

    // The option and view entries carry their check marks as at start.
    QVERIFY(program.window->Action(corvane::cmd::View_Velocity)->isChecked());
    QVERIFY(program.window->Action(corvane::cmd::Inviscid)->isChecked());
    QVERIFY(program.window->Action(corvane::cmd::Reynolds_Number)->isChecked());
    QVERIFY(!program.window->Action(corvane::cmd::Viscous)->isChecked());
    QVERIFY(program.window->Action(corvane::cmd::Airfoil_1)->isChecked());
  }

  void main_picture_keeps_its_drawing_and_saves_a_bitmap() {
    corvane::testing::Temp_Folder folder;
    corvane::ui::Image_Surface surface(corvane::Surface_Kind::Main_Picture);
    surface.Resize(200, 100);
    surface.Line(10, 50, 190, 50, corvane::RGB{255, 0, 0});
    QCOMPARE(surface.Image().pixelColor(100, 50), QColor(255, 0, 0));
    const QString path = QString::fromStdString(folder.str() + "/picture.bmp");
    QVERIFY(surface.Save_Bitmap(path));
    QImage saved(path);
    QCOMPARE(saved.size(), QSize(200, 100));
    QCOMPARE(saved.pixelColor(100, 50), QColor(255, 0, 0));
    QCOMPARE(saved.pixelColor(100, 10), QColor(255, 255, 255));
    // A write that fails half-way (a full disk) leaves the earlier picture and no temporary.
    const std::string earlier = corvane::testing::Read_Whole(path.toStdString());
    surface.Line(10, 10, 190, 90, corvane::RGB{0, 0, 255});
    {
      corvane::testing::File_Size_Limit limit(1024);
      QVERIFY(!surface.Save_Bitmap(path));
    }
    QCOMPARE(corvane::testing::Read_Whole(path.toStdString()), earlier);
    QCOMPARE(corvane::testing::Folder_Entries(folder.path()), std::vector<std::string>{"picture.bmp"});
    // A picture of no size draws nothing and does not fail.
    surface.Resize(0, -5);
    surface.Line(0, 0, 10, 10);
    surface.Print("text");
    QCOMPARE(surface.Scale_Width(), 0.0);
  }

  void close_command_resets_after_the_question_is_confirmed() {
    corvane::testing::Temp_Folder folder;
    Program program(folder.str(), folder.str());
    program.store->Airfoil_Name[0] = "Kept";
    program.store->Foil_Data_Count[0] = 3;
    // Answer the question box as soon as it appears.
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->text(), QString("Do you really want to reset everything?"));
      box->button(QMessageBox::Yes)->click();
    });
    program.window->Action(corvane::cmd::Close)->trigger();
    QCOMPARE(int(program.store->Foil_Data_Count[0]), 0);
    QCOMPARE(QString::fromStdString(program.store->Airfoil_Name[0]), QString());
  }
};

QTEST_MAIN(Main_Window_Test)
#include "main_window_test.moc"
