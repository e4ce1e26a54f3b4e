/*
 * Records what the chart drawing routines draw as a list of lines, circles and text. That list is
 * then turned into SVG text, PDF text or a PNG image. Text is measured with a bold font loaded
 * through FreeType, so the layout matches the PNG rasterizing, which paints each primitive into an
 * RGB buffer on white. Chart_File ties these together: it draws a chart of the given kind onto a
 * fresh surface and picks the format from the path's extension.
 */
#include "cli/picture_files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "cli/cli_messages.h"
#include "cli/user_steps.h"
#include "core/format.h"

namespace corvane::cli {

namespace {

// 96 pixels to 72 points: a font of 8.25 points is 11 pixels.
constexpr double Pixels_Per_Point = 96.0 / 72.0;

// Where the font may be installed.
constexpr const char* Font_Paths[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/liberation/LiberationSans-Bold.ttf",
};

// The characters of UTF-8 text, as code points.
std::vector<char32_t> Code_Points(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the count of continuation bytes, and its marker bits are masked off. For
    // 0xC3 0xA9: extra is 1, 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9. A sequence cut
    // short at the end yields a point from the bytes present.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t point = extra == 0 ? c : c & (0x3F >> extra);
    ++i;
    for (; extra > 0 && i < text.size(); --extra, ++i) point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    points.push_back(point);
  }
  return points;
}

// Two decimals for every coordinate written to SVG and PDF.
std::string Number(double value) { return Format(value, "0.00"); }

std::string Color_Text(RGB c) {
  return "rgb(" + std::to_string(c.Red) + "," + std::to_string(c.Green) + "," + std::to_string(c.Blue) + ")";
}

}  // namespace

struct Picture_File_Surface::Font {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Font() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  // Sets the size; gives the face.
  FT_Face At(double pixels) const {
    // FreeType takes the char size in 26.6 fixed point; at 72 dpi a point equals a pixel, so 11
    // pixels are passed as 704. The face is shared, so each measure or draw sets its size again
    // before use.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixels * 64)), 72, 72);
    return face;
  }
};

Picture_File_Surface::Picture_File_Surface(int width, int height) : font_(new Font), width_(width), height_(height) {
  // A failed library init leaves loaded false, so no path is tried and the constructor throws the
  // font error.
  bool loaded = FT_Init_FreeType(&font_->library) == 0;
  const char* found = nullptr;
  for (const char* path : Font_Paths) {
    std::error_code ec;
    if (loaded && std::filesystem::exists(path, ec) && FT_New_Face(font_->library, path, 0, &font_->face) == 0) {
      found = path;
      break;
    }
  }
  if (!found) {
    // font_ is deleted here because the destructor never runs for a constructor that throws.
    delete font_;
    throw Run_Failed(msg::Font_Not_Found(Font_Paths[0]));
  }
}

Picture_File_Surface::~Picture_File_Surface() { delete font_; }

void Picture_File_Surface::Clear() {
  primitives_.clear();
  current_x_ = current_y_ = 0;
}

void Picture_File_Surface::Line(double x1, double y1, double x2, double y2, RGB color) {
  // Each line keeps the draw width current when it was drawn.
  primitives_.push_back({Primitive::Kind::Line, x1, y1, x2, y2, color, draw_width_, 0, {}});
  current_x_ = x2;
  current_y_ = y2;
}

void Picture_File_Surface::Circle(double x, double y, double radius, RGB color) {
  // For a circle, x2 holds the radius.
  primitives_.push_back({Primitive::Kind::Circle, x, y, radius, 0, color, draw_width_, 0, {}});
}

double Picture_File_Surface::Font_Pixels() const { return font_points_ * Pixels_Per_Point; }

double Picture_File_Surface::Text_Width(const std::string& text) const {
  const FT_Face face = font_->At(Font_Pixels());
  double width = 0;
  for (const char32_t c : Code_Points(text)) {
    // linearHoriAdvance is 16.16 fixed point, hence the division by 65536; a character the face
    // cannot load adds no width.
    if (FT_Load_Char(face, c, FT_LOAD_NO_HINTING) == 0) width += face->glyph->linearHoriAdvance / 65536.0;
  }
  return width;
}

double Picture_File_Surface::Text_Height(const std::string&) const {
  const FT_Face face = font_->face;
  // The line height runs from the face's ascender to its descender, scaled from font units to
  // pixels at the current size.
  return Font_Pixels() * (face->ascender - face->descender) / face->units_per_EM;
}

void Picture_File_Surface::Print(const std::string& text) {
  const FT_Face face = font_->face;
  // current_y_ is the top of the text line; the primitive keeps the baseline, one ascender lower,
  // where both SVG and PDF place text.
  const double baseline = current_y_ + Font_Pixels() * face->ascender / face->units_per_EM;
  primitives_.push_back({Primitive::Kind::Text, current_x_, baseline, 0, 0, fore_, 1, Font_Pixels(), text});
  // As in Null_Surface, printing starts a new line at x 0.
  current_x_ = 0;
  current_y_ += Text_Height(text);
}

std::vector<std::uint8_t> Picture_File_Surface::Pixels() const {
  // Three bytes per pixel, all 255: a white background.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 255);
  // Blends `color` over pixel (x, y) by `cover` 0..1.
  const auto paint = [&](int x, int y, RGB color, double cover) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || cover <= 0) return;
    auto* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3];
    const int channels[] = {color.Red, color.Green, color.Blue};
    // A linear blend with cover clamped to 1: black at cover 0.5 over white gives lround(127.5) =
    // 128.
    for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(p[k] + (channels[k] - p[k]) * std::min(cover, 1.0)));
  };
  // A square pen of the line's width at (x, y).
  const auto dot = [&](double x, double y, int width, RGB color) {
    // Centres a width-pixel square on (x, y) with rounding. Width 3 at x 10.2 gives left =
    // floor(9.7) = 9, so pixels 9 to 11 are painted; width 1 rounds x to the nearest pixel.
    const int left = static_cast<int>(std::floor(x - (width - 1) / 2.0 + 0.5));
    const int top = static_cast<int>(std::floor(y - (width - 1) / 2.0 + 0.5));
    for (int dy = 0; dy < width; ++dy) {
      for (int dx = 0; dx < width; ++dx) paint(left + dx, top + dy, color, 1);
    }
  };
  for (const auto& p : primitives_) {
    switch (p.kind) {
      case Primitive::Kind::Line: {
        const int steps = std::max(1, static_cast<int>(std::ceil(2 * std::hypot(p.x2 - p.x1, p.y2 - p.y1))));
        for (int i = 0; i <= steps; ++i) {
          const double t = static_cast<double>(i) / steps;
          dot(p.x1 + t * (p.x2 - p.x1), p.y1 + t * (p.y2 - p.y1), p.width, p.color);
        }
        break;
      }
      case Primitive::Kind::Circle: {
        // About two dots per pixel of circumference (4πr against 2πr), never fewer than 8: radius
        // 3 gives ceil(37.7) = 38.
        const int steps = std::max(8, static_cast<int>(std::ceil(4 * M_PI * p.x2)));
        for (int i = 0; i < steps; ++i) {
          const double a = 2 * M_PI * i / steps;
          dot(p.x1 + p.x2 * std::cos(a), p.y1 + p.x2 * std::sin(a), p.width, p.color);
        }
        break;
      }
      case Primitive::Kind::Text: {
        const FT_Face face = font_->At(p.font_pixels);
        double pen = p.x1;
        for (const char32_t c : Code_Points(p.text)) {
          // A glyph that fails to load is skipped and does not move the pen.
          if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
          const FT_Bitmap& b = face->glyph->bitmap;
          const int left = static_cast<int>(std::lround(pen)) + face->glyph->bitmap_left;
          // bitmap_top is measured up from the baseline, so in a y-down picture the glyph's top
          // row lies above the baseline.
          const int top = static_cast<int>(std::lround(p.y1)) - face->glyph->bitmap_top;
          for (unsigned row = 0; row < b.rows; ++row) {
            for (unsigned col = 0; col < b.width; ++col) {
              // A grey bitmap: one byte of coverage per pixel, with rows pitch bytes apart.
              const double cover = b.buffer[static_cast<int>(row) * b.pitch + static_cast<int>(col)] / 255.0;
              paint(left + static_cast<int>(col), top + static_cast<int>(row), p.color, cover);
            }
          }
          pen += face->glyph->linearHoriAdvance / 65536.0;
        }
        break;
      }
    }
  }
  return pixels;
}

// ---- SVG ----

std::string Svg_Text(const Picture_File_Surface& picture) {
  const std::string w = std::to_string(picture.Width()), h = std::to_string(picture.Height());
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
                    "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<rect width=\"" + w + "\" height=\"" +
                    h + "\" fill=\"white\"/>\n";
  using Kind = Picture_File_Surface::Primitive::Kind;
  for (const auto& p : picture.Primitives()) {
    const std::string stroke =
        "\" stroke=\"" + Color_Text(p.color) + "\" stroke-width=\"" + std::to_string(p.width) + "\"";
    switch (p.kind) {
      case Kind::Line:
        svg += "<line x1=\"" + Number(p.x1) + "\" y1=\"" + Number(p.y1) + "\" x2=\"" + Number(p.x2) + "\" y2=\"" +
               Number(p.y2) + stroke + " stroke-linecap=\"square\"/>\n";
        break;
      case Kind::Circle:
        svg += "<circle cx=\"" + Number(p.x1) + "\" cy=\"" + Number(p.y1) + "\" r=\"" + Number(p.x2) + stroke +
               " fill=\"none\"/>\n";
        break;
      case Kind::Text: {
        std::string text;
        for (const char c : p.text) {
          switch (c) {
            // Only &, < and > are escaped, since the text goes into element content and not into
            // an attribute.
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            default: text += c;
          }
        }
        svg += "<text x=\"" + Number(p.x1) + "\" y=\"" + Number(p.y1) +
               "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" font-weight=\"bold\" font-size=\"" +
               Number(p.font_pixels) + "px\" fill=\"" + Color_Text(p.color) + "\" xml:space=\"preserve\">" + text +
               "</text>\n";
        break;
      }
    }
  }
  return svg + "</svg>\n";
}

// ---- PDF ----

std::string Pdf_Text(const Picture_File_Surface& picture) {
  // A page of the picture's size in points, a pixel to a point; y runs down as in the picture.
  const double h = picture.Height();
  // Maps colour channels 0..255 to 0..1 with three decimals; the op RG sets the stroke colour, rg
  // the fill colour.
  const auto color = [](RGB c, const char* op) {
    return Format(c.Red / 255.0, "0.000") + " " + Format(c.Green / 255.0, "0.000") + " " + Format(c.Blue / 255.0, "0.000") +
           " " + op + "\n";
  };
  // The white page fill comes first, then square line caps (2 J) to match the SVG's
  // stroke-linecap.
  std::string content = "1 1 1 rg 0 0 " + std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) +
                        " re f\n2 J\n";
  using Kind = Picture_File_Surface::Primitive::Kind;
  for (const auto& p : picture.Primitives()) {
    switch (p.kind) {
      case Kind::Line:
        content += color(p.color, "RG") + std::to_string(p.width) + " w " + Number(p.x1) + " " + Number(h - p.y1) + " m " +
                   Number(p.x2) + " " + Number(h - p.y2) + " l S\n";
        break;
      case Kind::Circle: {
        // Four Bezier quarters.
        const double r = p.x2, k = 0.5523 * r, x = p.x1, y = h - p.y1;
        content += color(p.color, "RG") + std::to_string(p.width) + " w " + Number(x + r) + " " + Number(y) + " m ";
        const double q[4][6] = {{x + r, y + k, x + k, y + r, x, y + r},
                                {x - k, y + r, x - r, y + k, x - r, y},
                                {x - r, y - k, x - k, y - r, x, y - r},
                                {x + k, y - r, x + r, y - k, x + r, y}};
        for (const auto& c : q) {
          for (const double v : c) content += Number(v) + " ";
          content += "c ";
        }
        content += "S\n";
        break;
      }
      case Kind::Text: {
        // WinAnsi: the characters below 256 as they are, others as "?".
        std::string text;
        for (const char32_t c : Code_Points(p.text)) {
          // Parentheses and backslash delimit or escape a PDF literal string, so each gets a
          // backslash before it.
          const char byte = c < 256 ? static_cast<char>(c) : '?';
          if (byte == '(' || byte == ')' || byte == '\\') text += '\\';
          text += byte;
        }
        content += "BT /F1 " + Number(p.font_pixels) + " Tf " + color(p.color, "rg") + Number(p.x1) + " " +
                   Number(h - p.y1) + " Td (" + text + ") Tj ET\n";
        break;
      }
    }
  }
  // Object numbers follow array order from 1 (catalog, page tree, page, content stream, font),
  // matching the references 1 0 R to 5 0 R.
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(picture.Width()) + " " +
          std::to_string(picture.Height()) + "] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < std::size(objects); ++i) {
    // The offset is taken before the object is appended, so each xref entry points at the start of
    // its "n 0 obj" line.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  // Entry 0 is the free head of the table; Size is the object count plus one, which is 6 here.
  pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
  // Each offset is written as ten zero-padded digits, because xref lines have a fixed width.
  for (const std::size_t offset : offsets) pdf += Format(static_cast<double>(offset), "0000000000") + " 00000 n \n";
  pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// ---- PNG ----

namespace {

void Put_32(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}

void Put_Chunk(std::string& png, const char* type, const std::string& data) {
  Put_32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png += type;
  png += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + start);
  // The CRC covers the type and the data but not the length, and it is appended big-endian, like
  // every value Put_32 writes.
  Put_32(png, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(png.size() - start))));
}

}  // namespace

std::string Png_Bytes(const Picture_File_Surface& picture) {
  const auto pixels = picture.Pixels();
  const auto row_bytes = static_cast<std::size_t>(picture.Width()) * 3;
  // The rows, each after its filter byte (none), compressed.
  std::string raw;
  for (std::size_t y = 0; y < static_cast<std::size_t>(picture.Height()); ++y) {
    // Filter byte 0 goes before each row of width x 3 bytes.
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&pixels[y * row_bytes]), row_bytes);
  }
  // compressBound sizes the buffer for the worst case; compress2 sets size to the bytes it
  // produced, and the string is cut to that.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string z(size, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
  z.resize(size);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put_32(header, static_cast<std::uint32_t>(picture.Width()));
  Put_32(header, static_cast<std::uint32_t>(picture.Height()));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  Put_Chunk(png, "IHDR", header);
  Put_Chunk(png, "IDAT", z);
  Put_Chunk(png, "IEND", "");
  return png;
}

std::string Chart_File(App& app, Chart_Kind kind, const std::string& path) {
  Picture_File_Surface picture(Chart_Width, Chart_Height);
  Draw_Chart(app, kind, picture);
  const std::string extension = std::filesystem::path(path).extension().string();
  std::string lower;
  // ASCII lower-casing, so .PNG and .Png count as PNG; any other extension, or none, gives SVG.
  for (const char c : extension) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == ".png") return Png_Bytes(picture);
  if (lower == ".pdf") return Pdf_Text(picture);
  return Svg_Text(picture);
}

}  // namespace corvane::cli
