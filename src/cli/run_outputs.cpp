/*
 * Builds the --info lines, as plain text or one-line JSON, and writes a run's outputs.
 * Write_Outputs stages every file first, then writes standard output, and only then commits the
 * staged files. A failure while staging or on standard output therefore throws before any target
 * is replaced.
 */
#include "cli/run_outputs.h"

#include <utility>

#include "cli/cli_messages.h"
#include "core/format.h"
#include "core/runtime_error.h"
#include "core/whole_file.h"

namespace corvane::cli {

namespace {

std::string Json_String(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char hex[] = "0123456789abcdef";
      json += "\\u00";
      json += hex[(c >> 4) & 0xF];
      json += hex[c & 0xF];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// A shown value in JSON: the label's number as it reads, or null when it shows none.
std::string Json_Number(const std::string& text) {
  // Text that Parse_Number accepts is written trimmed, as it reads. Text with a comma, such as
  // "1,234", becomes null.
  return Parse_Number(text) && text.find(',') == std::string::npos ? std::string(Trim(text)) : "null";
}

}  // namespace

std::string Info_Line(const Airfoil_Store& st, int slot, std::string_view argument, const Shown_Values& shown,
                      bool json) {
  const std::string& name = st.Airfoil_Name[slot];
  const int points = st.Foil_Data_Count[slot];
  if (json) {
    std::string line = "{\"airfoil\":" + Json_String(argument) + ",\"status\":\"ok\",\"name\":" + Json_String(name) +
                       ",\"points\":" + std::to_string(points);
    for (const auto& value : shown) line += ",\"" + value.key + "\":" + Json_Number(value.text);
    return line + "}\n";
  }
  std::string line = std::string(argument) + ": " + name + ", " + std::to_string(points) + " points";
  for (const auto& value : shown) line += ", " + value.words + " " + value.text;
  return line + "\n";
}

std::string Failed_Info_Line(std::string_view argument, bool json) {
  if (json) return "{\"airfoil\":" + Json_String(argument) + ",\"status\":\"failed\"}\n";
  return std::string(argument) + ": failed\n";
}

void Write_Outputs(const std::vector<Output_Text>& outputs, std::ostream& out) {
  std::vector<std::pair<std::string, Staged_File>> files;
  // If several outputs name "-", only the last one's text is written.
  const std::string* to_standard_output = nullptr;
  for (const auto& output : outputs) {
    if (output.where == "-") {
      to_standard_output = &output.text;
      continue;
    }
    files.emplace_back(output.where, Staged_File());
    if (!files.back().second.Stage(output.where, output.text)) throw Run_Failed(msg::File_Not_Written(output.where));
  }
  if (to_standard_output) {
    out.write(to_standard_output->data(), static_cast<std::streamsize>(to_standard_output->size()));
    out.flush();
    if (!out) throw Run_Failed(msg::Standard_Output_Not_Written);
  }
  // A commit that fails stops the loop at that file, so files committed before it stay replaced.
  for (auto& [path, file] : files) {
    if (!file.Commit()) throw Run_Failed(msg::File_Not_Written(path));
  }
}

}  // namespace corvane::cli
