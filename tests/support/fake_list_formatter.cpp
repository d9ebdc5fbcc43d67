/*
 * Answers column queries from lookup tables the test fills, and builds documents whose record
 * offsets equal their row numbers.
 */
#include "fake_list_formatter.h"

namespace kemx::test {

std::optional<std::string> FakeListFormatter::ColumnText(ByteSpan, uint32_t offset, int column) const {
  if (column < 1 || column > ColumnCount()) return std::nullopt;
  // Tested before the count goes up, so refused calls are not counted: with failAfter 2, two calls
  // in range answer and later ones give nullopt.
  if (failAfter && columnTextCalls >= *failAfter) return std::nullopt;
  ++columnTextCalls;
  const auto found = texts.find({offset, column});
  if (found != texts.end()) return found->second;
  return "r" + std::to_string(offset) + "c" + std::to_string(column);
}

std::optional<int64_t> FakeListFormatter::ColumnTime(ByteSpan, uint32_t offset, int column) const {
  const auto found = times.find(offset);
  if (column != 1 || found == times.end()) return std::nullopt;
  return found->second;
}

ListDocument MakeListDocument(DocKind kind, uint32_t count) {
  ListDocument document;
  document.kind = kind;
  document.image.assign(count + 1, 0);
  document.size = count;
  document.recordCount = count;
  // One slot more than the records: count 3 gives 0, 1, 2, 3.
  document.index.resize(count + 1);
  for (uint32_t i = 0; i <= count; ++i) document.index[i] = i;
  return document;
}

}  // namespace kemx::test
