// File > "Recent Airfoils": the last coordinate files opened, newest first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace corvane {

inline constexpr std::size_t Recent_File_Count = 8;

// Puts `path` at the top of the list (once: an earlier place of it goes), keeping the newest
// Recent_File_Count.
void Add_Recent_File(std::vector<std::string>& list, const std::string& path);
// Takes `path` off the list.
void Remove_Recent_File(std::vector<std::string>& list, const std::string& path);
// The menu caption of entry `index` (0-based): "&1 " + the file's name without its folder.
std::string Recent_File_Caption(std::size_t index, const std::string& path);

}  // namespace corvane
