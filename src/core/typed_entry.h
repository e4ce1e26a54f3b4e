// The typed-entry prompt behind every clickable value label of the dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/app.h"

namespace corvane {

// What a typed text that is not a number gets.
enum class Non_Numeric {
  Silent,      // nothing
  Tell_Range,  // the allowable range, as a number outside it
};

// Asks for a number with `prompt`. An empty answer (Cancel) gives nothing, silently; so does
// a non-numeric one, unless `non_numeric` asks to tell the range. A number outside
// [low, high] gives nothing; unless `range_text` is empty the user is then told
// "The allowable range is between" + CRLF + range_text.
std::optional<double> Typed_Entry(App& app, const std::string& prompt, double low, double high,
                                  std::string_view range_text, Non_Numeric non_numeric = Non_Numeric::Silent);

}  // namespace corvane
