// The NACA thickness-form tables that ship in the program's "NACAProfiles" folder, and their
// reader.
//
// A profile file is a stream of decimal numbers separated by commas, blanks, tabs or line ends
// (any run of them is one separator), conventionally one record per line, all in per cent of
// chord:
//   - a multi-thickness file starts with the 8 tabulated maximum thicknesses, ascending, the
//     last at least 21; then 26 records "x t1 .. t8": the station and the half-thickness of
//     each tabulated thickness there;
//   - a single-thickness file starts with the section's thickness (read, not used); then 26
//     records "x t".
// The stations ascend from 0 to 100 exactly; half-thicknesses lie from 0 to 50. Nothing after
// the last record is read.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "core/checked_array.h"

namespace corvane {

enum class Profile_Layout { Multi_Thickness, Single_Thickness };

inline constexpr int Profile_Stations = 26;
inline constexpr int Profile_Thicknesses = 8;

// 28 rows (0..27) by 10 columns (0..9), read as Profile_Table[row][column]. Row 1, columns
// 2..9: the tabulated thicknesses. Rows 2..27: column 1 the station, columns 2..9 the
// half-thickness for each tabulated thickness (a single-thickness table fills column 2 only).
// Per cent of chord.
using Profile_Table = Checked_Array<Checked_Array<double, 10>, 28>;

// Reads a profile table from the text of a profile file. Returns nothing when the text is
// short, holds something that is not a number, or breaks one of the rules above.
std::optional<Profile_Table> Parse_Profile(std::istream& text, Profile_Layout layout);

struct Profile_Reading {
  enum class Outcome { Read, Missing, Unreadable };
  Outcome outcome = Outcome::Unreadable;
  Profile_Table table{};
};

// Reads the profile file at `path`: Missing when there is no such file, Unreadable when it
// cannot be opened or is short or malformed.
Profile_Reading Read_Profile(const std::string& path, Profile_Layout layout);

}  // namespace corvane
