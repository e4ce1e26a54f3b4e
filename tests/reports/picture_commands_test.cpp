// File > "&Print" of the main view and File > Save > "Image" of the main picture.
#include "reports/picture_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chart_fixture.h"
#include "commands/main_commands.h"
#include "commands/menu.h"
#include "core/messages.h"

namespace corvane {
namespace {

using testing::Analyse_Slots;
using testing::Drawn;
using testing::Test_App;

struct View_Case {
  Command view;
  bool viscous;
};

TEST(Print_Command, Prints_The_Header_And_Each_View_On_A_Landscape_Page) {
  const View_Case cases[] = {
      {cmd::View_Velocity, false},       {cmd::View_Pressure_Surface, false},
      {cmd::View_Pressure_Chord, false}, {cmd::View_Pressure_Chord, true},
      {cmd::View_Boundary_Layer, true},  {cmd::View_Gamma, false},
  };
  for (const auto& c : cases) {
    Test_App t;
    Analyse_Slots(t, 1, c.viscous);
    Run_Command(t.app, c.view);
    t.st().Printer_Font_Size = 14;
    const double scale = t.st().View_Scale;
    t.services.printer.Print("left over from an earlier job");
    t.services.messages.clear();
    Run_Command(t.app, cmd::Print);
    EXPECT_TRUE(t.services.printer_landscape);
    EXPECT_EQ(t.services.printed_pages, 1);
    const auto& page = t.services.printer;
    const auto texts = page.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "left over from an earlier job"), 0);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find("First"), std::string::npos);  // the header starts with the name
    EXPECT_EQ(page.Of_Kind(Drawn::Kind::Text)[0].font_size, 14);
    const auto lines = page.Of_Kind(Drawn::Kind::Line);
    const bool outline = std::any_of(lines.begin(), lines.end(),
                                     [&](const Drawn& d) { return d.width == t.st().Printer_Airfoil_Width; });
    EXPECT_TRUE(outline) << Menu_Entry(c.view).caption;
    EXPECT_EQ(t.st().View_Scale, scale);  // the main picture keeps its geometry
    EXPECT_TRUE(t.services.messages.empty());
  }
}

TEST(Print_Command, Cancelled_Or_Without_An_Airfoil_Nothing_Is_Printed) {
  Test_App t;
  Run_Command(t.app, cmd::Print);
  EXPECT_EQ(t.services.discarded_pages, 0);
  EXPECT_EQ(t.services.printed_pages, 0);

  Analyse_Slots(t, 1);
  t.services.printer_dialog_answers.push_back(false);
  Run_Command(t.app, cmd::Print);
  EXPECT_EQ(t.services.printed_pages, 0);
  EXPECT_TRUE(t.services.printer.drawn.empty());
}

TEST(Save_Image_Command, Saves_The_Main_Picture_Under_The_Airfoils_Name) {
  Test_App t;
  Run_Command(t.app, cmd::Save_Image);  // no airfoil: nothing
  EXPECT_TRUE(t.services.file_requests.empty());

  Analyse_Slots(t, 1);
  t.services.messages.clear();
  t.st().Results_Folder = "/results/";
  t.services.file_choices.push_back({File_Outcome::Chosen, "/pictures/First.bmp", "/pictures/"});
  Run_Command(t.app, cmd::Save_Image);
  ASSERT_EQ(t.services.file_requests.size(), 1u);
  const File_Request& request = t.services.file_requests[0];
  EXPECT_EQ(request.Mode, File_Mode::Save);
  EXPECT_EQ(request.Proposed_Name, "First.bmp");
  EXPECT_EQ(request.Filter,
              "All Files (*.*)|*.*|Text Files(*.bmp)|*.bmp|PNG Files(*.png)|*.png|SVG Files(*.svg)|*.svg|"
              "PDF Files(*.pdf)|*.pdf|");
  EXPECT_EQ(request.Filter_Index, 2);
  EXPECT_EQ(request.Start_Folder, "/results/");
  EXPECT_EQ(t.st().Results_Folder, "/pictures/");
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0].text, "/pictures/First.bmp");
  EXPECT_EQ(t.services.messages[0].icon, Icon::Information);
  ASSERT_EQ(t.services.saved_pictures.size(), 1u);
  EXPECT_EQ(t.services.saved_pictures[0].kind, Surface_Kind::Main_Picture);
  EXPECT_EQ(t.services.saved_pictures[0].path, "/pictures/First.bmp");
}

TEST(Save_Image_Command, Failures_Name_The_File_Or_The_Invalid_Name) {
  Test_App t;
  Analyse_Slots(t, 1);
  t.services.messages.clear();
  // Cancelled: silent.
  Run_Command(t.app, cmd::Save_Image);
  EXPECT_TRUE(t.services.messages.empty());
  // Not written.
  t.services.file_choices.push_back({File_Outcome::Chosen, "/nowhere/First.bmp", "/nowhere/"});
  t.services.save_picture_answers.push_back(false);
  Run_Command(t.app, cmd::Save_Image);
  EXPECT_EQ(t.services.Message_Texts(),
            (std::vector<std::string>{"/nowhere/First.bmp", msg::File_Not_Written("/nowhere/First.bmp")}));
  // A name that cannot be a file name.
  t.services.messages.clear();
  t.st().Airfoil_Name[0] = "a/b";
  const auto requests = t.services.file_requests.size();
  Run_Command(t.app, cmd::Save_Image);
  EXPECT_EQ(t.services.file_requests.size(), requests);
  EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{msg::Invalid_File_Name()});
}

TEST(Save_Image_Command, The_Name_Or_The_Filter_Chosen_Says_The_Format) {
  struct Case {
    std::string chosen;
    int filter;  // as the chooser reports it; 0: not known, the one proposed counts
    Picture_Target target;
  };
  const Case cases[] = {
      {"/p/main.png", 2, {"/p/main.png", Picture_Format::Png}},  // the name wins over the filter
      {"/p/main.PNG", 1, {"/p/main.PNG", Picture_Format::Png}},
      {"/p/main.Svg", 3, {"/p/main.Svg", Picture_Format::Svg}},
      {"/p/main.pdf", 0, {"/p/main.pdf", Picture_Format::Pdf}},
      {"/p/main.bmp", 4, {"/p/main.bmp", Picture_Format::Bitmap}},
      {"/p/main", 3, {"/p/main.png", Picture_Format::Png}},
      {"/p/main", 4, {"/p/main.svg", Picture_Format::Svg}},
      {"/p/main", 5, {"/p/main.pdf", Picture_Format::Pdf}},
      {"/p/main", 0, {"/p/main.bmp", Picture_Format::Bitmap}},
      {"/p/main.jpg", 1, {"/p/main.jpg.bmp", Picture_Format::Bitmap}},  // never BMP data under another name
      {"/p.svg/main", 1, {"/p.svg/main.bmp", Picture_Format::Bitmap}},
  };
  for (const auto& c : cases) {
    Test_App t;
    Analyse_Slots(t, 1);
    t.services.messages.clear();
    t.services.file_choices.push_back({File_Outcome::Chosen, c.chosen, "/p/", c.filter});
    Run_Command(t.app, cmd::Save_Image);
    ASSERT_EQ(t.services.saved_pictures.size(), 1u) << c.chosen;
    EXPECT_EQ(t.services.saved_pictures[0].path, c.target.path) << c.chosen;
    EXPECT_EQ(t.services.saved_pictures[0].format, c.target.format) << c.chosen;
    EXPECT_EQ(t.services.Message_Texts(), std::vector<std::string>{c.target.path}) << "the path written is shown";
  }
}

TEST(Save_Image_Command, A_Vector_Page_Gets_The_Main_View_Drawn_Anew) {
  for (const auto format : {Picture_Format::Svg, Picture_Format::Pdf}) {
    Test_App t;
    Analyse_Slots(t, 1);
    Run_Command(t.app, cmd::View_Gamma);
    const auto shown = t.picture.drawn;
    const auto lines = t.picture.Of_Kind(Drawn::Kind::Line).size();
    ASSERT_GT(lines, 50u);
    t.services.file_choices.push_back(
        {File_Outcome::Chosen, format == Picture_Format::Svg ? "/p/a.svg" : "/p/a.pdf", "/p/"});
    Run_Command(t.app, cmd::Save_Image);
    ASSERT_EQ(t.services.saved_pictures.size(), 1u);
    const auto& page = t.services.saved_pictures[0].vector_page;
    EXPECT_EQ(page.Kind(), Surface_Kind::Main_Picture);
    EXPECT_EQ(page.clears, 1) << "the header clears the page first";
    EXPECT_EQ(page.Texts(), t.picture.Texts());
    EXPECT_EQ(page.Of_Kind(Drawn::Kind::Line).size(), lines);
    EXPECT_EQ(page.Of_Kind(Drawn::Kind::Circle).size(), t.picture.Of_Kind(Drawn::Kind::Circle).size());
    EXPECT_EQ(t.picture.drawn.size(), shown.size()) << "the picture itself is left as it was";
  }
}

}  // namespace
}  // namespace corvane
