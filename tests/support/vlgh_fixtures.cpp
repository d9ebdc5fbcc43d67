#include "support/vlgh_fixtures.h"

#include "formats/tagged_record.h"

namespace kemx::test {

FormatContext UtcFormatContext() {
  FormatContext context;
  context.dates.zone.timeZoneMode = 1;
  context.dates.zone.outerBias = 0;
  return context;
}

void MarkingConverter::ConvertUtf8(std::string& text) const {
  for (char& c : text)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
}

Bytes VisitedLinksFile(const Bytes& records) { return Concat(HeaderBytes(kVisitedLinksHeader), records); }

std::string HistoryRecord(std::string_view title, std::string_view url, std::string_view time) {
  // Text is not escaped: a line feed inside a title would shift the lines after it.
  return std::string(title) + "\n" + std::string(url) + "\n" + std::string(time) + "\n";
}

std::string FourLineHistoryRecord(std::string_view title, std::string_view url, std::string_view time,
                                  std::string_view fourth) {
  return HistoryRecord(title, url, time) + std::string(fourth) + "\n";
}

}  // namespace kemx::test
