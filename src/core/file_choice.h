// File choosers of the commands: the common checks around the services' chooser.
#pragma once

#include <string>

#include "core/app.h"
#include "core/services.h"

namespace corvane {

// A name the file system can take as one file name (no "/" and no NUL, not "." or "..").
bool Is_Valid_File_Name(const std::string& name);

// Shows the chooser. A proposed name that cannot be a file name makes the chooser fail
// (File_Outcome::Failed) without being shown. An open chooser takes the window's pending
// file instead, when one is waiting (a dropped or recent file), without being shown.
File_Choice Choose_File(App& app, const File_Request& request);

}  // namespace corvane
