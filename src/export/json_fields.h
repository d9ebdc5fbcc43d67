#pragma once
// Typed fields as JSON: one object per record, a time
// as ISO 8601 UTC and as seconds, null where a field holds nothing.
#include <span>
#include <string>

#include "export/field_value.h"

namespace kemx {

void AppendJsonObject(std::span<const FieldSpec> fields, std::span<const FieldValue> values, std::string& out);

// A list field as a JSON array of objects (a cell of CSV and TSV holds this text).
void AppendJsonList(const FieldList& list, std::string& out);

}  // namespace kemx
