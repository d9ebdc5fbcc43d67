#include "export/json_fields.h"

#include "export/iso_time.h"
#include "export/json_output.h"

namespace kemx {
namespace {

// "name":"ISO time","name_seconds":seconds, or both null.
void AppendTime(std::string_view name, const FieldValue& value, std::string& out) {
  const int64_t* seconds = std::get_if<int64_t>(&value.value);
  AppendJsonKey(name, out);
  if (seconds) {
    out += '"';
    AppendIsoTime(out, *seconds);  // digits, dashes and colons: nothing to escape
    out += '"';
  } else {
    out += "null";
  }
  out += ",\"";
  out += name;  // field names are snake_case: nothing to escape
  out += "_seconds\":";
  if (seconds)
    AppendJsonNumber(*seconds, out);
  else
    out += "null";
}

void AppendValue(const FieldValue& value, std::string& out) {
  std::visit(
      [&out](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>)
          out += "null";
        else if constexpr (std::is_same_v<Held, bool>)
          out += held ? "true" : "false";
        else if constexpr (std::is_same_v<Held, int64_t>)
          AppendJsonNumber(held, out);
        else if constexpr (std::is_same_v<Held, std::string>)
          AppendJsonString(held, out);
        else
          AppendJsonList(held, out);
      },
      value.value);
}

}  // namespace

void AppendJsonObject(std::span<const FieldSpec> fields, std::span<const FieldValue> values, std::string& out) {
  out += '{';
  for (size_t field = 0; field < fields.size() && field < values.size(); ++field) {
    if (field > 0) out += ',';
    if (fields[field].type == FieldType::Time) {
      AppendTime(fields[field].name, values[field], out);
      continue;
    }
    AppendJsonKey(fields[field].name, out);
    AppendValue(values[field], out);
  }
  out += '}';
}

void AppendJsonList(const FieldList& list, std::string& out) {
  out += '[';
  const size_t width = list.fields.size();
  for (size_t row = 0; width > 0 && row + width <= list.values.size(); row += width) {
    if (row > 0) out += ',';
    AppendJsonObject(list.fields, std::span(list.values).subspan(row, width), out);
  }
  out += ']';
}

}  // namespace kemx
