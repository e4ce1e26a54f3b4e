#include "generators/naca_profiles.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/format.h"

namespace corvane {

namespace {

bool Separator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Hands out the numbers of a profile text one at a time. A token longer than any number
// could be ends the reading, so that a file of junk is not swallowed whole.
class Number_Stream {
 public:
  explicit Number_Stream(std::istream& in) : in_(in) {}

  std::optional<double> Next() {
    constexpr std::size_t Longest_Number = 64;
    std::string token;
    char c = 0;
    while (in_.get(c) && Separator(c)) {
    }
    if (!in_) return std::nullopt;
    do {
      if (Separator(c)) break;
      if (token.size() == Longest_Number) return std::nullopt;
      token += c;
    } while (in_.get(c));
    const auto value = Parse_Number(token);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
  }

 private:
  std::istream& in_;
};

}  // namespace

std::optional<Profile_Table> Parse_Profile(std::istream& text, Profile_Layout layout) {
  const bool multi = layout == Profile_Layout::Multi_Thickness;
  const int columns = multi ? Profile_Thicknesses : 1;
  Number_Stream numbers(text);
  Profile_Table table{};

  if (multi) {
    for (int c = 2; c <= Profile_Thicknesses + 1; ++c) {
      const auto thickness = numbers.Next();
      if (!thickness) return std::nullopt;
      const double previous = c == 2 ? 0.0 : table[1][c - 1];
      if (*thickness <= previous) return std::nullopt;
      table[1][c] = *thickness;
    }
    // The thicknesses must reach the largest the generator asks for.
    if (table[1][Profile_Thicknesses + 1] < 21 - 0.001) return std::nullopt;
  } else if (!numbers.Next()) {
    return std::nullopt;
  }

  for (int row = 2; row <= Profile_Stations + 1; ++row) {
    const auto x = numbers.Next();
    if (!x) return std::nullopt;
    if (row == 2 ? *x != 0 : *x <= table[row - 1][1]) return std::nullopt;
    table[row][1] = *x;
    for (int c = 2; c <= columns + 1; ++c) {
      const auto half_thickness = numbers.Next();
      // A half-thickness beyond half the chord is no thickness form.
      if (!half_thickness || *half_thickness < 0 || *half_thickness > 50) return std::nullopt;
      table[row][c] = *half_thickness;
    }
  }
  if (table[Profile_Stations + 1][1] != 100) return std::nullopt;
  return table;
}

Profile_Reading Read_Profile(const std::string& path, Profile_Layout layout) {
  Profile_Reading reading;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) {
    reading.outcome = Profile_Reading::Outcome::Missing;
    return reading;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return reading;
  auto table = Parse_Profile(file, layout);
  if (!table) return reading;
  reading.outcome = Profile_Reading::Outcome::Read;
  reading.table = *table;
  return reading;
}

}  // namespace corvane
