#pragma once
// Shared fixtures of the visited-links and global-history tests.
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/format_context.h"
#include "support/tagged_builder.h"

namespace kemx::test {

// Dates shown in UTC (fixed offset 0), month/day/year, 24-hour clock.
FormatContext UtcFormatContext();

// Stands in for a code page table: every byte with the top bit set becomes
// "?", so a test sees which columns were converted.
class MarkingConverter final : public Utf8Converter {
 public:
  void ConvertUtf8(std::string& text) const override;
};

// A visited-links file: the header and the records.
Bytes VisitedLinksFile(const Bytes& records);

// One global-history record: title, URL and time lines, each with a line feed.
std::string HistoryRecord(std::string_view title, std::string_view url, std::string_view time);

// One record of a four-line global history (global_history.dat): the three lines and the fourth.
std::string FourLineHistoryRecord(std::string_view title, std::string_view url, std::string_view time,
                                  std::string_view fourth);

}  // namespace kemx::test
