// corvane-cli: the Corvane analysis from the command line.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "core/heap.h"

namespace {

// The folder of the running program, where the build puts the data it ships.
std::string Program_Folder() {
  // Reads the Linux /proc/self/exe link; on any error the folder is empty, which Run_Places takes
  // as no data folder.
  std::error_code ec;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : executable.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace corvane::cli;
  corvane::Keep_Freed_Memory();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = Parse_Arguments(arguments);
  // A usage error exits with status 2, before any folder is made.
  if (const auto* error = std::get_if<Usage_Error>(&parsed)) {
    std::cerr << "corvane-cli: " << error->text << "\n" << msg::Try_Help() << "\n";
    return 2;
  }
  const auto& options = std::get<Cli_Options>(parsed);
  if (options.help) {
    std::cout << msg::Help_Text();
    return 0;
  }
  if (options.version) {
    std::cout << msg::Version_Text();
    return 0;
  }
  // Made only after help and version have returned, so those runs leave nothing in the temporary
  // folder.
  const std::string folder = Make_Work_Folder();
  if (folder.empty()) {
    std::cerr << "corvane-cli: " << msg::No_Temporary_Folder << "\n";
    return 1;
  }
  // The progress line is enabled only when standard error is a terminal.
  const int status = Run(options, Run_Places{folder, Program_Folder(), isatty(STDERR_FILENO) == 1}, std::cout, std::cerr);
  std::error_code ec;
  // Errors of the removal are ignored; the exit status is that of the run.
  std::filesystem::remove_all(folder, ec);
  return status;
}
