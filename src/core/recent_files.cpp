#include "core/recent_files.h"

#include <algorithm>

namespace corvane {

void Add_Recent_File(std::vector<std::string>& list, const std::string& path) {
  if (path.empty()) return;
  Remove_Recent_File(list, path);
  list.insert(list.begin(), path);
  if (list.size() > Recent_File_Count) list.resize(Recent_File_Count);
}

void Remove_Recent_File(std::vector<std::string>& list, const std::string& path) {
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

std::string Recent_File_Caption(std::size_t index, const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // An "&" of the name shows as itself, not as an access key.
  std::string shown;
  for (const char c : name) {
    if (c == '&') shown += '&';
    shown += c;
  }
  return "&" + std::to_string(index + 1) + " " + shown;
}

}  // namespace corvane
