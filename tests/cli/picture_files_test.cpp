// The chart picture of corvane-cli and its SVG, PNG and PDF files.
#include "cli/picture_files.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::cli {
namespace {

TEST(Picture_Files, Text_Has_The_Metrics_Of_Helvetica_Bold) {
  Picture_File_Surface picture(40, 20);
  picture.Set_Font_Size(8.25);  // 11 pixels
  // "0" is 556 and "." 278 thousandths of the size in Helvetica-Bold.
  EXPECT_NEAR(picture.Text_Width("0.00"), (3 * 556 + 278) / 1000.0 * 11, 0.01);
  EXPECT_NEAR(picture.Text_Width("\xC2\xB0"), 400 / 1000.0 * 11, 0.01);  // the degree sign
  EXPECT_GT(picture.Text_Height("x"), 11);
  picture.Set_Current_X(3);
  picture.Set_Current_Y(4);
  picture.Print("A");
  EXPECT_EQ(picture.Current_X(), 0);
  EXPECT_DOUBLE_EQ(picture.Current_Y(), 4 + picture.Text_Height("A"));
}

TEST(Picture_Files, Lines_Circles_And_Text_In_Each_Format) {
  Picture_File_Surface picture(20, 10);
  picture.Set_Fore_Color({255, 0, 0});
  picture.Line(2, 5, 8, 5);
  picture.Set_Draw_Width(3);
  picture.Line(15, 1, 15, 8, {0, 0, 255});
  picture.Set_Draw_Width(1);
  picture.Circle(5, 5, 2, {0, 128, 0});
  picture.Set_Current_X(1);
  picture.Print("a<b");

  const auto pixels = picture.Pixels();
  const auto at = [&](int x, int y) {
    const auto* p = &pixels[static_cast<std::size_t>((y * 20 + x) * 3)];
    return RGB{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(4, 5), (RGB{255, 0, 0}));
  EXPECT_EQ(at(14, 4), (RGB{0, 0, 255}));  // three pixels wide
  EXPECT_EQ(at(16, 4), (RGB{0, 0, 255}));
  EXPECT_EQ(at(17, 4), White);
  EXPECT_EQ(at(5, 3), (RGB{0, 128, 0}));
  EXPECT_EQ(at(19, 9), White);

  const std::string svg = Svg_Text(picture);
  EXPECT_NE(svg.find("<line x1=\"2.00\" y1=\"5.00\" x2=\"8.00\" y2=\"5.00\" stroke=\"rgb(255,0,0)\" stroke-width=\"1\""),
            std::string::npos) << svg;
  EXPECT_NE(svg.find("<circle cx=\"5.00\" cy=\"5.00\" r=\"2.00\" stroke=\"rgb(0,128,0)\""), std::string::npos);
  EXPECT_NE(svg.find(">a&lt;b</text>"), std::string::npos);

  const std::string pdf = Pdf_Text(picture);
  EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_NE(pdf.find("/MediaBox [0 0 20 10]"), std::string::npos);
  EXPECT_NE(pdf.find("1.000 0.000 0.000 RG\n1 w 2.00 5.00 m 8.00 5.00 l S"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("(a<b) Tj"), std::string::npos);
  // The cross-reference table points at each object.
  const auto xref = pdf.find("xref\n0 6\n0000000000 65535 f \n");
  ASSERT_NE(xref, std::string::npos);
  for (int k = 1; k <= 5; ++k) {
    const std::size_t offset = std::stoul(pdf.substr(xref + 29 + static_cast<std::size_t>(k - 1) * 20, 10));
    EXPECT_EQ(pdf.substr(offset, 8), std::to_string(k) + " 0 obj\n");
  }

  const std::string png = Png_Bytes(picture);
  EXPECT_EQ(png.substr(0, 16), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x14\0\0\0\x0a", 8));  // 20 x 10
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
}

}  // namespace
}  // namespace corvane::cli
