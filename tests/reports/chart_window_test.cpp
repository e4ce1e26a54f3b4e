// The chart window: which command opens which chart, the check mark while it is shown,
// printing after it closes, the read-out under the pointer, saving the picture, help.
#include "reports/chart_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chart_fixture.h"
#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/format.h"
#include "core/messages.h"

namespace corvane {
namespace {

using testing::Analyse_Slots;
using testing::Drawn;
using testing::Lines_In;
using testing::Recording_Surface;
using testing::Set_Sweep;
using testing::Test_App;

constexpr double W = 600, H = 760;
constexpr int Window_Width = 9000, Window_Height = 11700;
constexpr RGB Cursor{128, 0, 0};

// Opens the window's state as its view would: sizes and the picture, drawn.
void Open_Window(Chart_Window_Dialog& d, Recording_Surface& picture) {
  d.Form_Resize(610, 790, false);
  d.Window_Size(Window_Width, Window_Height);
  d.Picture_Resize(picture);
}

struct Command_Case {
  Command command;
  bool viscous;
  bool filled;
  const char* caption;  // empty: nothing shown
  Chart_Kind kind;
};

TEST(Chart_Commands, Open_The_Window_When_Their_Chart_Can_Be_Drawn) {
  const Command_Case cases[] = {
      {cmd::Alpha_Plot, false, true, "Alpha Plot", Chart_Kind::Alpha_Plot},
      {cmd::Alpha_Plot, false, false, "", Chart_Kind::Alpha_Plot},
      {cmd::Drag_Polar, true, true, "Drag Polar", Chart_Kind::Drag_Polar},
      {cmd::Drag_Polar, false, true, "", Chart_Kind::Drag_Polar},
      {cmd::Velocity_Vs_Chord, false, true, "Surface Velocity vs Chord", Chart_Kind::Velocity},
      {cmd::Velocity_Vs_Chord, true, false, "", Chart_Kind::Velocity},
  };
  for (const auto& c : cases) {
    Test_App t;
    if (c.filled) {
      Analyse_Slots(t, 1, c.viscous);
    } else {
      t.st().mnuViscous = c.viscous;
    }
    t.st().Print_Requested = true;  // left over from another window
    bool shown = false;
    t.services.dialog_scripts.push_back([&](Modal_Dialog& dialog) {
      shown = true;
      auto& chart = dynamic_cast<Chart_Window_Dialog&>(dialog);
      EXPECT_FALSE(t.st().Print_Requested);
      EXPECT_TRUE(chart.Print_Enabled());
      EXPECT_TRUE(chart.Save_Enabled());
      EXPECT_EQ(chart.Chart(), c.kind);
      EXPECT_EQ(Command_Checked(t.st(), c.command), std::optional<bool>(true));
      Recording_Surface picture{Surface_Kind::Chart_Picture, W, H};
      Open_Window(chart, picture);
      EXPECT_FALSE(picture.Of_Kind(Drawn::Kind::Line).empty());
      chart.Form_Unload();
    });
    Run_Command(t.app, c.command);
    EXPECT_EQ(shown, *c.caption != '\0');
    if (shown) {
      EXPECT_EQ(t.services.shown_dialogs, std::vector<std::string>{c.caption});
    }
    EXPECT_EQ(Command_Checked(t.st(), c.command), std::optional<bool>(false));
    EXPECT_EQ(t.services.printed_pages, 0);
    EXPECT_TRUE(t.services.messages.empty());
  }
}

TEST(Chart_Commands, Print_Draws_The_Chart_On_A_Portrait_Page_After_The_Window_Closed) {
  for (const bool confirmed : {true, false}) {
    Test_App t;
    Analyse_Slots(t, 2);
    t.services.printer_landscape = true;
    t.services.printer_dialog_answers.push_back(confirmed);
    t.services.dialog_scripts.push_back([&](Modal_Dialog& dialog) {
      auto& chart = dynamic_cast<Chart_Window_Dialog&>(dialog);
      Recording_Surface picture{Surface_Kind::Chart_Picture, W, H};
      Open_Window(chart, picture);
      chart.mnuPrint_Click();
      EXPECT_TRUE(chart.Closed());
      EXPECT_TRUE(t.services.printer.drawn.empty());  // printed only once the window has closed
      chart.Form_Unload();
    });
    Run_Command(t.app, cmd::Alpha_Plot);
    EXPECT_FALSE(t.services.printer_landscape);
    EXPECT_FALSE(t.st().Print_Requested);
    EXPECT_FALSE(t.st().mnuGraphVsAlpha);
    if (confirmed) {
      EXPECT_EQ(t.services.printed_pages, 1);
      const auto& page = t.services.printer;
      const auto lift = Lines_In(page, RGB{0, 0, 255});
      ASSERT_FALSE(lift.empty());
      EXPECT_EQ(lift[0].width, t.st().Printer_Parameter_Width);
      EXPECT_EQ(page.Of_Kind(Drawn::Kind::Circle).at(0).radius, t.st().Printer_Symbol_Size);
      EXPECT_EQ(page.Of_Kind(Drawn::Kind::Text).at(0).font_size, t.st().Printer_Font_Size);
    } else {
      // A cancelled print dialog leaves no page.
      EXPECT_EQ(t.services.printed_pages, 0);
      EXPECT_TRUE(t.services.printer.drawn.empty());
    }
  }
}

struct Readout_Test : ::testing::Test {
  Test_App t;
  Recording_Surface picture{Surface_Kind::Chart_Picture, W, H};
  Airfoil_Store& st() { return t.st(); }

  void Open(Chart_Window_Dialog& d, Chart_Kind kind) {
    st().mnuGraphVsAlpha = kind == Chart_Kind::Alpha_Plot;
    st().mnuLiftVsDrag = kind == Chart_Kind::Drag_Polar;
    st().mnuGraphVelocityVsAirfoil = kind == Chart_Kind::Velocity;
    d.Form_Load();
    Open_Window(d, picture);
  }
};

TEST_F(Readout_Test, Alpha_Plot_Left_Button_Shows_Moves_And_Hides_The_Readout) {
  Set_Sweep(st(), -4, 12, 9);
  Analyse_Slots(t, 3);
  Chart_Window_Dialog d(t.app);
  Open(d, Chart_Kind::Alpha_Plot);
  EXPECT_FALSE(d.Readout().Visible);

  // Right or middle button: nothing at all.
  const int clears = picture.clears;
  d.Picture_MouseDown(Chart_Window_Dialog::Right_Button, W / 2, H / 2);
  d.Picture_MouseMove(Chart_Window_Dialog::Right_Button, W / 2, H / 2);
  d.Picture_MouseUp(Chart_Window_Dialog::Right_Button, W / 2, H / 2);
  EXPECT_FALSE(d.Readout().Visible);
  EXPECT_EQ(picture.clears, clears);

  // 3 degrees: a quarter of the way across -4 .. 12 plus 3/16.
  const double x = 0.1 * W + 0.8 * W * 7 / 16;
  d.Picture_MouseDown(Chart_Window_Dialog::Left_Button, x, H / 2);
  const Readout_Window& r = d.Readout();
  ASSERT_TRUE(r.Visible);
  EXPECT_EQ(r.Width, 700 + 3 * 2535);
  EXPECT_EQ(r.Height, 1400);
  EXPECT_EQ(r.Top, 80);
  EXPECT_EQ(r.Left, (Window_Width - r.Width) / 2);
  EXPECT_EQ(r.Interpolate_Text, "Angle of Attack: 3.0");
  EXPECT_EQ(r.Specific_Text[0], Alpha_Readout_Label(st(), 0, 3));
  EXPECT_EQ(r.Specific_Text[2].substr(0, 7), "Third\r\n");
  const auto cursor = Lines_In(picture, Cursor);
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_DOUBLE_EQ(cursor[0].x1, x);
  EXPECT_DOUBLE_EQ(cursor[0].y1, 0.15 * H);
  EXPECT_DOUBLE_EQ(cursor[0].y2, 0.95 * H);
  const auto text = std::find_if(picture.drawn.begin(), picture.drawn.end(),
                                 [](const Drawn& d) { return d.kind == Drawn::Kind::Text && d.text == "3.0"; });
  ASSERT_NE(text, picture.drawn.end());
  EXPECT_DOUBLE_EQ(text->y1, 0.95 * H + 1.05 * picture.Text_Height("3.0"));
  EXPECT_DOUBLE_EQ(text->x1 + picture.Text_Width("3.0") / 2, x);

  // Dragging redraws the chart with the cursor at the new place only.
  d.Picture_MouseMove(Chart_Window_Dialog::Left_Button, x + 30, H / 3);
  ASSERT_EQ(Lines_In(picture, Cursor).size(), 1u);
  EXPECT_DOUBLE_EQ(Lines_In(picture, Cursor)[0].x1, x + 30);

  // Outside the frame the read-out goes and the cursor with it.
  d.Picture_MouseMove(Chart_Window_Dialog::Left_Button, 0.05 * W, H / 2);
  EXPECT_FALSE(d.Readout().Visible);
  EXPECT_TRUE(Lines_In(picture, Cursor).empty());

  d.Picture_MouseDown(Chart_Window_Dialog::Left_Button, x, H / 2);
  EXPECT_TRUE(d.Readout().Visible);
  d.Picture_MouseUp(Chart_Window_Dialog::Left_Button, x, H / 2);
  EXPECT_FALSE(d.Readout().Visible);
  EXPECT_TRUE(d.Readout().Interpolate_Text.empty());
  EXPECT_EQ(d.Readout().Specific_Text, (std::array<std::string, 3>{}));
  EXPECT_TRUE(Lines_In(picture, Cursor).empty());
  EXPECT_FALSE(picture.Of_Kind(Drawn::Kind::Line).empty());  // the chart is back
  EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(Readout_Test, Drag_Polar_Reads_Lift_Up_The_Side) {
  Set_Sweep(st(), -4, 12, 9);
  Analyse_Slots(t, 1, true);
  Chart_Window_Dialog d(t.app);
  Open(d, Chart_Kind::Drag_Polar);
  const double lift = 0.4;
  const double y = (0.95 - 0.8 * (lift - st().Chart_Lower) / (st().Chart_Upper - st().Chart_Lower)) * H;
  d.Picture_MouseDown(Chart_Window_Dialog::Left_Button, W / 2, y);
  const Readout_Window& r = d.Readout();
  ASSERT_TRUE(r.Visible);
  EXPECT_EQ(r.Height, 1600);
  EXPECT_EQ(r.Width, 700 + 2535);
  EXPECT_EQ(r.Interpolate_Text, "Coefficient of Lift 0.400");
  EXPECT_EQ(r.Specific_Text[0], Polar_Readout_Label(st(), 0, lift));
  const auto cursor = Lines_In(picture, Cursor);
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_DOUBLE_EQ(cursor[0].x1, 0.1 * W);
  EXPECT_DOUBLE_EQ(cursor[0].x2, 0.9 * W);
  EXPECT_NEAR(cursor[0].y1, y, 1e-9);
}

TEST_F(Readout_Test, Velocity_Chart_Reads_The_Surface_Of_The_Pointers_Half) {
  Set_Sweep(st(), -4, 16, 11);
  Analyse_Slots(t, 1);
  Chart_Window_Dialog d(t.app);
  Open(d, Chart_Kind::Velocity);
  const double x = 0.1 * W + 0.8 * W * 0.25;

  d.Picture_MouseDown(Chart_Window_Dialog::Left_Button, x, 0.8 * H);  // lower half
  Readout_Window r = d.Readout();
  ASSERT_TRUE(r.Visible);
  EXPECT_EQ(r.Height, 220 * 6 + 900);
  EXPECT_EQ(r.Top, static_cast<int>(std::lround(0.57 * Window_Height)) - r.Height);
  EXPECT_EQ(r.Width, 700 + 2535);
  EXPECT_EQ(r.Interpolate_Text, "Chord Location: 25.0");
  EXPECT_EQ(r.Specific_Text[0], Velocity_Readout_Label(st(), 25, false));
  auto cursor = Lines_In(picture, Cursor);
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_DOUBLE_EQ(cursor[0].y1, 0.55 * H);
  EXPECT_DOUBLE_EQ(cursor[0].y2, 0.95 * H);

  // Moving up keeps the window where it opened; the values follow the upper surface.
  d.Picture_MouseMove(Chart_Window_Dialog::Left_Button, x, 0.3 * H);
  EXPECT_EQ(d.Readout().Top, r.Top);
  EXPECT_EQ(d.Readout().Specific_Text[0], Velocity_Readout_Label(st(), 25, true));
  cursor = Lines_In(picture, Cursor);
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_DOUBLE_EQ(cursor[0].y1, 0.15 * H);
  EXPECT_DOUBLE_EQ(cursor[0].y2, 0.55 * H);

  d.Picture_MouseUp(Chart_Window_Dialog::Left_Button, x, 0.3 * H);
  d.Picture_MouseDown(Chart_Window_Dialog::Left_Button, x, 0.3 * H);
  EXPECT_EQ(d.Readout().Top, static_cast<int>(std::lround(0.573 * Window_Height)));
}

TEST_F(Readout_Test, Picture_Fills_Its_Share_Of_The_Window) {
  Chart_Window_Dialog d(t.app);
  d.Form_Resize(500, 700, false);
  EXPECT_EQ(d.Picture_Box(), (Chart_Window_Dialog::Box{5, 14, 490, 672}));
  d.Form_Resize(10, 10, true);
  EXPECT_EQ(d.Picture_Box(), (Chart_Window_Dialog::Box{5, 14, 490, 672}));
  EXPECT_NEAR(Chart_Window_Dialog::Width_Per_Height, 0.7727272727272727, 1e-15);
}

struct Save_Case {
  Chart_Kind kind;
  const char* proposed;
  const char* help;
};

TEST_F(Readout_Test, Save_Proposes_The_Charts_Name_And_Writes_The_Picture) {
  Analyse_Slots(t, 2, true);
  st().Airfoil = 1;
  const Save_Case cases[] = {
      {Chart_Kind::Alpha_Plot, "First & Second vs Alpha.bmp", "HelpAOAPlot.htm"},
      {Chart_Kind::Drag_Polar, "First & Second Drag Polar.bmp", "HelpDragPolar.htm"},
      {Chart_Kind::Velocity, "Second Velocity vs Airfoil.bmp", "HelpVelocity.htm"},
  };
  for (const auto& c : cases) {
    t.services.file_requests.clear();
    t.services.messages.clear();
    t.services.saved_pictures.clear();
    st().Results_Folder = "/results/";
    Chart_Window_Dialog d(t.app);
    Open(d, c.kind);
    t.services.file_choices.push_back({File_Outcome::Chosen, "/elsewhere/chart.bmp", "/elsewhere/"});
    d.mnuSaveImage_Click();
    ASSERT_EQ(t.services.file_requests.size(), 1u);
    const File_Request& request = t.services.file_requests[0];
    EXPECT_EQ(request.Mode, File_Mode::Save);
    EXPECT_EQ(request.Proposed_Name, c.proposed);
    EXPECT_EQ(request.Filter,
              "All Files (*.*)|*.*|Text Files(*.bmp)|*.bmp|PNG Files(*.png)|*.png|SVG Files(*.svg)|*.svg|"
              "PDF Files(*.pdf)|*.pdf|");
    EXPECT_EQ(request.Filter_Index, 2);
    EXPECT_EQ(request.Start_Folder, "/results/");
    EXPECT_EQ(st().Results_Folder, "/elsewhere/");
    ASSERT_EQ(t.services.messages.size(), 1u);
    EXPECT_EQ(t.services.messages[0].text, "/elsewhere/chart.bmp");
    EXPECT_EQ(t.services.messages[0].icon, Icon::Information);
    ASSERT_EQ(t.services.saved_pictures.size(), 1u);
    EXPECT_EQ(t.services.saved_pictures[0].path, "/elsewhere/chart.bmp");
    EXPECT_EQ(t.services.saved_pictures[0].kind, Surface_Kind::Chart_Picture);

    d.mnuHelp_Click();
    EXPECT_EQ(t.services.opened_documents.back(), st().App_Folder + "Help/" + c.help);
  }
}

TEST_F(Readout_Test, Save_As_A_Vector_Page_Draws_The_Chart_Anew_In_The_Format_Named) {
  Analyse_Slots(t, 2, true);
  for (const auto kind : {Chart_Kind::Alpha_Plot, Chart_Kind::Drag_Polar, Chart_Kind::Velocity}) {
    t.services.saved_pictures.clear();
    Chart_Window_Dialog d(t.app);
    Open(d, kind);
    d.Picture_MouseDown(Chart_Window_Dialog::Left_Button, 0.5 * W, 0.5 * H);  // a read-out cursor on the picture
    t.services.file_choices.push_back({File_Outcome::Chosen, "/elsewhere/chart", "/elsewhere/", 4});
    d.mnuSaveImage_Click();
    ASSERT_EQ(t.services.saved_pictures.size(), 1u);
    const auto& saved = t.services.saved_pictures[0];
    EXPECT_EQ(saved.path, "/elsewhere/chart.svg");
    EXPECT_EQ(saved.format, Picture_Format::Svg);
    EXPECT_EQ(saved.vector_page.Kind(), Surface_Kind::Chart_Picture);
    EXPECT_EQ(saved.vector_page.Scale_Width(), W);
    // The chart as drawn, without the cursor of the read-out.
    Recording_Surface chart{Surface_Kind::Chart_Picture, W, H};
    Draw_Chart(t.app, kind, chart);
    EXPECT_EQ(saved.vector_page.Texts(), chart.Texts());
    EXPECT_EQ(saved.vector_page.Of_Kind(Drawn::Kind::Line).size(), chart.Of_Kind(Drawn::Kind::Line).size());
    d.Picture_MouseUp(Chart_Window_Dialog::Left_Button, 0.5 * W, 0.5 * H);
    d.Form_Unload();
  }
}

TEST_F(Readout_Test, Save_Failures) {
  Analyse_Slots(t, 1);
  Chart_Window_Dialog d(t.app);
  Open(d, Chart_Kind::Alpha_Plot);
  // Cancelled: nothing.
  d.mnuSaveImage_Click();
  EXPECT_TRUE(t.services.messages.empty());
  EXPECT_TRUE(t.services.saved_pictures.empty());
  // Not written: the path, then that it could not be written.
  t.services.file_choices.push_back({File_Outcome::Chosen, "/nowhere/a.bmp", "/nowhere/"});
  t.services.save_picture_answers.push_back(false);
  d.mnuSaveImage_Click();
  EXPECT_EQ(t.services.Message_Texts(), (std::vector<std::string>{"/nowhere/a.bmp", msg::File_Not_Written("/nowhere/a.bmp")}));
  // A name that cannot be a file name: no chooser, the file-name message.
  t.services.messages.clear();
  const auto requests = t.services.file_requests.size();
  st().Airfoil_Name[0] = "a/b";
  d.mnuSaveImage_Click();
  EXPECT_EQ(t.services.file_requests.size(), requests);
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Invalid_File_Name()});
}

}  // namespace
}  // namespace corvane
