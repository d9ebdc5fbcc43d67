#pragma once
// Small browser files for the gui tests, built in code.
#include <cstdint>
#include <string>
#include <vector>

namespace kemx::test {

// VLINK4.DAT: the 12 header bytes, then per URL the record
// 02 BE16(U + 10) 03 BE16(U) URL 04 00 04 BE32(time).
std::vector<uint8_t> VisitedLinksFile(const std::vector<std::string>& urls, uint32_t time = 1010000000);

// GLOBAL.DAT: title, URL and time, each line ended by a line feed.
struct HistoryEntry {
  std::string title;
  std::string url;
  uint32_t time;
};
std::string GlobalHistoryFile(const std::vector<HistoryEntry>& entries);

}  // namespace kemx::test
