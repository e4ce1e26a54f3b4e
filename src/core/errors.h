// Reporting failures: the standard error message of command handlers and drawing routines,
// and the state dump of the calculation routines.
#pragma once

#include <exception>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/runtime_error.h"

namespace corvane {

// Shows "Error number N has occured in the <routine> subroutine." and the report request.
void Show_Standard_Error(App& app, int number, std::string_view routine);

// Writes file_name in Dump_Folder (App_Folder while that is empty) with the text `gather`
// appends (what it gathered before a failure is kept), then tells the user where it is (or
// that it could be written only in part). Never throws.
void Write_State_Report(App& app, std::string_view file_name, std::string_view location,
                        const std::function<void(std::string&)>& gather);

// Writes App_Folder + "Errors.txt" with the whole analysis state, then tells the user where
// it is (or that it could be written only in part). Only reads the store. Never throws.
void SaveAllParametersOnError(App& app, std::string_view location, int number);

// Runs a command handler or drawing routine; a failure shows the standard error message
// naming the routine. Returns false when it failed.
template <class F>
bool Guarded(App& app, std::string_view routine, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    Show_Standard_Error(app, Error_Number(e), routine);
    return false;
  }
}

// Runs a calculation routine; a failure writes the state dump naming the location.
template <class F>
bool Dumping(App& app, std::string_view location, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    SaveAllParametersOnError(app, location, Error_Number(e));
    return false;
  }
}

// Runs a routine whose failures are ignored.
template <class F>
bool Quietly(F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace corvane
