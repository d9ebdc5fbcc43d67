#pragma once
// JSON Lines (one object per line) and JSON (one array of the objects).
#include "export/field_exporter.h"

namespace kemx {

enum class JsonLayout { Lines, Array };

class JsonExporter final : public FieldExporter {
 public:
  explicit JsonExporter(JsonLayout layout) : layout_(layout) {}

 protected:
  void Begin(std::span<const FieldSpec> fields, std::string& out) const override;
  void Record(std::span<const FieldSpec> fields, std::span<const FieldValue> values, bool first,
              std::string& out) const override;
  void End(bool empty, std::string& out) const override;

 private:
  JsonLayout layout_;
};

}  // namespace kemx
