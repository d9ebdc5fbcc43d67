#pragma once
// JSON text appended straight to the export's pending text: no writer
// object between a record and its output. Strings are escaped as
// RapidJSON's writer escapes them (a test holds the two side by side): the
// quote, the backslash and the control characters; other bytes are copied.
#include <cstdint>
#include <string>
#include <string_view>

namespace kemx {

void AppendJsonString(std::string_view text, std::string& out);

// `"key":` of a field name, which is snake_case: nothing in it to escape.
void AppendJsonKey(std::string_view key, std::string& out);

void AppendJsonNumber(int64_t number, std::string& out);

}  // namespace kemx
