#pragma once
// The typed fields of an exported record. A time field is written twice: as
// ISO 8601 UTC under its name and as seconds since 1970 under name_seconds.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kemx {

enum class FieldType {
  Text,    // UTF-8
  Number,  // an integer
  Flag,    // a boolean
  Time,    // seconds since 1970 UTC
  List,    // records of their own fields (a visited page's relative links)
};

struct FieldSpec {
  std::string_view name;  // English snake_case, the same in every language of the interface
  FieldType type;
};

struct FieldValue;

// Rows of `fields.size()` values each, one row after the other.
struct FieldList {
  std::span<const FieldSpec> fields;
  std::vector<FieldValue> values;
};

// Nothing (null), a flag, a number or a time (int64_t), a text or a list.
struct FieldValue {
  std::variant<std::monostate, bool, int64_t, std::string, FieldList> value;
};

// The seconds of a time as a value: null for no time (0) and for one beyond
// what a signed 64-bit number holds.
FieldValue TimeValue(uint64_t seconds);

// An unsigned number as a value: null beyond what a signed 64-bit number holds.
FieldValue NumberValue(uint64_t number);

// The text `value` holds, made an empty text first when it holds something
// else. An export reads every record into the same values: a text assigned
// here keeps its memory from record to record.
std::string& HeldText(FieldValue& value);

// The column names of `fields` in order, a time field giving two.
std::vector<std::string> ColumnNames(std::span<const FieldSpec> fields);

}  // namespace kemx
