#pragma once
// CSV (RFC 4180: CR LF, quoted where needed) and TSV (LF, no quoting: tabs
// and line ends inside a cell become blanks). A header line of the column
// names; null is an empty cell, a flag true or false, a list its JSON text.
#include "export/field_exporter.h"

namespace kemx {

enum class Delimiting { Csv, Tsv };

class DelimitedExporter final : public FieldExporter {
 public:
  explicit DelimitedExporter(Delimiting delimiting) : delimiting_(delimiting) {}

 protected:
  void Begin(std::span<const FieldSpec> fields, std::string& out) const override;
  void Record(std::span<const FieldSpec> fields, std::span<const FieldValue> values, bool first,
              std::string& out) const override;
  void End(bool empty, std::string& out) const override {}

 private:
  void AppendCell(std::string_view text, std::string& out) const;
  void EndLine(std::string& out) const;

  Delimiting delimiting_;
};

}  // namespace kemx
