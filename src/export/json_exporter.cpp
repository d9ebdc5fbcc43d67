#include "export/json_exporter.h"

#include "export/json_fields.h"

namespace kemx {

void JsonExporter::Begin(std::span<const FieldSpec> fields, std::string& out) const {
  if (layout_ == JsonLayout::Array) out += '[';
}

void JsonExporter::Record(std::span<const FieldSpec> fields, std::span<const FieldValue> values, bool first,
                          std::string& out) const {
  if (layout_ == JsonLayout::Array) out += first ? "\n  " : ",\n  ";
  AppendJsonObject(fields, values, out);
  if (layout_ == JsonLayout::Lines) out += '\n';
}

void JsonExporter::End(bool empty, std::string& out) const {
  if (layout_ == JsonLayout::Array) out += empty ? "]\n" : "\n]\n";
}

}  // namespace kemx
