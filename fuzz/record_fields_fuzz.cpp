// Every export and the timeline of one record of each kind at any offset of
// any image: the field readers walk the record themselves and must stay
// inside it, as the formatters do.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "export/exporter.h"
#include "export/timeline.h"
#include "formats/row_formatters.h"

namespace {

class DiscardingSink final : public kemx::TextSink {
 public:
  bool Write(std::string_view) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint32_t offset = data[0] % (size - 1);
  // An exact-size copy, so that the sanitizer sees every read past the end.
  const std::vector<uint8_t> image(data + 1, data + size);
  const kemx::FormatContext context;
  static const kemx::CodePageDecoder cells("932");
  const kemx::RecordIndex index{offset, static_cast<uint32_t>(image.size())};
  DiscardingSink sink;
  std::vector<std::unique_ptr<kemx::RowFormatter>> formatters;
  for (const kemx::DocKind kind : kemx::kAllDocKinds) formatters.push_back(kemx::MakeRowFormatter(kind, context));
  formatters.push_back(kemx::MakeRowFormatter(kemx::DocKind::GH, context, kemx::HistoryLayout::FourLines));
  for (const std::unique_ptr<kemx::RowFormatter>& formatter : formatters) {
    for (const kemx::ExportFormat format : {kemx::ExportFormat::Text, kemx::ExportFormat::Tsv, kemx::ExportFormat::Csv,
                                            kemx::ExportFormat::JsonLines, kemx::ExportFormat::Json})
      kemx::ExporterFor(format).Write({*formatter, context, image, index, 1, kemx::RowChoice::All, cells, true}, sink);
    kemx::Timeline timeline({});
    timeline.Add({*formatter, context, image, cells, true}, index, 1, "fuzz");
    timeline.Write(kemx::TimelineForm::JsonLines, sink);
  }
  return 0;
}
