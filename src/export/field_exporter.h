#pragma once
// The exports of typed fields: the rows are read through the kind's field
// table, and a form says how a header, a record and the end are written.
#include <span>
#include <string>
#include <vector>

#include "export/exporter.h"
#include "export/field_value.h"

namespace kemx {

class FieldExporter : public Exporter {
 public:
  bool Write(const ExportSource& source, TextSink& sink) const final;

 protected:
  // Each appends to `out`, which is written to the sink after the call.
  virtual void Begin(std::span<const FieldSpec> fields, std::string& out) const = 0;
  // `first`: no record was written before this one.
  virtual void Record(std::span<const FieldSpec> fields, std::span<const FieldValue> values, bool first,
                      std::string& out) const = 0;
  virtual void End(bool empty, std::string& out) const = 0;
};

}  // namespace kemx
