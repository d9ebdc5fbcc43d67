#include "export/field_value.h"

#include <limits>

namespace kemx {

FieldValue NumberValue(uint64_t number) {
  if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return {};
  return {static_cast<int64_t>(number)};
}

FieldValue TimeValue(uint64_t seconds) {
  if (seconds == 0) return {};
  return NumberValue(seconds);
}

std::string& HeldText(FieldValue& value) {
  if (std::string* text = std::get_if<std::string>(&value.value)) return *text;
  return value.value.emplace<std::string>();
}

std::vector<std::string> ColumnNames(std::span<const FieldSpec> fields) {
  std::vector<std::string> names;
  for (const FieldSpec& field : fields) {
    names.emplace_back(field.name);
    if (field.type == FieldType::Time) names.push_back(std::string(field.name) + "_seconds");
  }
  return names;
}

}  // namespace kemx
