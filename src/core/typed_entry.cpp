#include "core/typed_entry.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/services.h"

namespace corvane {

std::optional<double> Typed_Entry(App& app, const std::string& prompt, double low, double high,
                                  std::string_view range_text, Non_Numeric non_numeric) {
  const std::string typed = app.services.Prompt(prompt);
  const auto value = Parse_Number(typed);
  if (!value) {
    const bool tell = non_numeric == Non_Numeric::Tell_Range && !Trim(typed).empty() && !range_text.empty();
    if (tell) app.services.Message(msg::Allowable_Range(range_text));
    return std::nullopt;
  }
  if (*value < low || *value > high) {
    if (!range_text.empty()) app.services.Message(msg::Allowable_Range(range_text));
    return std::nullopt;
  }
  return value;
}

}  // namespace corvane
