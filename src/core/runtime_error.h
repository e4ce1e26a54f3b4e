// Run-time failures, numbered the way the program reports them to the user.
#pragma once

#include <cmath>
#include <exception>
#include <string>

namespace corvane {

// Error numbers shown in the standard error message.
namespace err {
constexpr int Invalid_Argument = 5;   // invalid procedure call or argument (log or sqrt of a negative, ...)
constexpr int Overflow = 6;           // overflow or a result that is not a finite number
constexpr int Subscript = 9;          // index outside an array's capacity
constexpr int Division_By_Zero = 11;
constexpr int Type_Mismatch = 13;     // a text that does not parse as a number
constexpr int Bad_File_Name = 52;
constexpr int File_Not_Found = 53;
constexpr int File_Already_Open = 55;
constexpr int Input_Past_End = 62;
constexpr int Path_File_Access = 75;
constexpr int Path_Not_Found = 76;
}  // namespace err

struct Runtime_Error : std::exception {
  int number;
  std::string description;

  Runtime_Error(int number_, std::string description_)
      : number(number_), description(std::move(description_)) {}
  const char* what() const noexcept override { return description.c_str(); }
};

[[noreturn]] void Raise(int number);

// The error number a caught exception stands for: a Runtime_Error's own, 7 for running out
// of memory, 51 (internal error) for anything else.
int Error_Number(const std::exception& e);

// Checked arithmetic: where a plain floating-point operation would silently give an
// infinity or a NaN, these throw the numbered error instead.
inline double Checked(double value) {
  if (!std::isfinite(value)) Raise(err::Overflow);
  return value;
}
inline double Divide(double numerator, double denominator) {
  if (denominator == 0.0) Raise(err::Division_By_Zero);
  return Checked(numerator / denominator);
}
inline double Checked_Sqrt(double value) {
  if (value < 0.0) Raise(err::Invalid_Argument);
  return std::sqrt(value);
}
inline double Checked_Log(double value) {
  if (value <= 0.0) Raise(err::Invalid_Argument);
  return std::log(value);
}
inline double Checked_Pow(double base, double exponent) {
  if (base < 0.0 && exponent != std::floor(exponent)) Raise(err::Invalid_Argument);
  if (base == 0.0 && exponent < 0.0) Raise(err::Division_By_Zero);
  return Checked(std::pow(base, exponent));
}
// Conversion to a 16-bit integer (rounding half to even, as the integer conversion of the
// old runtime did); values outside -32768..32767 overflow.
int To_Int16(double value);

}  // namespace corvane
