#include "core/runtime_error.h"

#include <cmath>
#include <new>

namespace corvane {

namespace {
const char* Description(int number) {
  switch (number) {
    case err::Invalid_Argument: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::Subscript: return "Subscript out of range";
    case err::Division_By_Zero: return "Division by zero";
    case err::Type_Mismatch: return "Type mismatch";
    case err::Bad_File_Name: return "Bad file name or number";
    case err::File_Not_Found: return "File not found";
    case err::File_Already_Open: return "File already open";
    case err::Input_Past_End: return "Input past end of file";
    case err::Path_File_Access: return "Path/File access error";
    case err::Path_Not_Found: return "Path not found";
    default: return "Application-defined or object-defined error";
  }
}
}  // namespace

void Raise(int number) { throw Runtime_Error(number, Description(number)); }

int Error_Number(const std::exception& e) {
  if (auto* runtime = dynamic_cast<const Runtime_Error*>(&e)) return runtime->number;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;  // out of memory
  return 51;                                              // internal error
}

int To_Int16(double value) {
  if (!std::isfinite(value)) Raise(err::Overflow);
  const double rounded = std::nearbyint(value);  // default rounding mode: half to even
  if (rounded < -32768.0 || rounded > 32767.0) Raise(err::Overflow);
  return static_cast<int>(rounded);
}

}  // namespace corvane
