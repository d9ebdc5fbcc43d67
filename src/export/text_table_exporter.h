#pragma once
// The save-as-text table as an export: the one text-table writer of edit/.
#include "export/exporter.h"

namespace kemx {

class TextTableExporter final : public Exporter {
 public:
  bool Write(const ExportSource& source, TextSink& sink) const override;
};

}  // namespace kemx
