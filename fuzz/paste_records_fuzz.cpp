// Another program can put anything on the clipboard: pasting arbitrary bytes
// into a document of each kind never reads or writes out of bounds, and
// leaves a document whose index walks its image. Undoing the paste gives back
// the document as it was, and redoing it the pasted one.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "formats/cookies/cookie_loader.h"
#include "formats/row_formatters.h"
#include "formats/record_file_loader.h"
#include "edit/edit_history.h"
#include "edit/paste_records.h"
#include "document/record_index_builder.h"

namespace {

// The documents pasted into: one of each kind, a global history of four
// lines a record, and a cookie file of header 0x2001, whose times a paste
// writes in 8 bytes.
struct Target {
  kemx::DocKind kind;
  kemx::HistoryLayout layout = kemx::HistoryLayout::ThreeLines;
  bool laterCookies = false;
};

kemx::ListDocument Document(Target target, const kemx::RowFormatter& formatter) {
  const kemx::DocKind kind = target.kind;
  static const std::string history = "Title\nhttp://a.example/page\n1000\nB\nhttp://b/\n2000\n";
  static const std::string fourLines = "Title\nhttp://a.example/page\n1000\n-1\nB\nhttp://b/\n2000\n2419778\n";
  static const std::vector<uint8_t> links = [] {
    std::vector<uint8_t> bytes{0x00, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02};
    const std::string url = "http://a.example/";
    bytes.insert(bytes.end(), {0x02, 0x00, static_cast<uint8_t>(url.size() + 10), 0x03, 0x00,
                               static_cast<uint8_t>(url.size())});
    bytes.insert(bytes.end(), url.begin(), url.end());
    bytes.insert(bytes.end(), {0x04, 0x00, 0x04, 0x00, 0x00, 0x03, 0xE8});
    return bytes;
  }();
  static const std::vector<uint8_t> cookies{
      0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x01, 0x00, 0x02,  // header
      0x01, 0x00, 0x04, 0x1E, 0x00, 0x01, 'x', 0x85,                              // domain x
      0x03, 0x00, 0x0C, 0x10, 0x00, 0x01, 'n', 0x11, 0x00, 0x01, 'v', 0x13, 0x00, 0x01, 0x00,
      0x85, 0x84, 0x84};
  static const std::vector<uint8_t> laterCookieFile{
      0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x01, 0x00, 0x01, 0x00, 0x02,  // header
      0x01, 0x00, 0x04, 0x1E, 0x00, 0x01, 'x', 0x85,                              // domain x
      0x03, 0x00, 0x14, 0x10, 0x00, 0x01, 'n', 0x11, 0x00, 0x01, 'v', 0x13, 0x00, 0x08, 0, 0, 0, 0, 0x65, 0x53, 0xF1, 0x00,
      0xA7, 0x85, 0x84, 0x84};
  const std::vector<uint8_t>& cookieFile = target.laterCookies ? laterCookieFile : cookies;
  const auto load = [&]() -> kemx::LoadResult {
    if (kind == kemx::DocKind::Co)
      return kemx::ConvertCookies(kemx::ByteSpan(cookieFile.data(), cookieFile.size()), "COOKIES4.DAT", {});
    if (kind == kemx::DocKind::GH) {
      const std::string& text = target.layout == kemx::HistoryLayout::FourLines ? fourLines : history;
      return kemx::CheckVisitedOrHistory(std::vector<uint8_t>(text.begin(), text.end()), true, "G", "G", 0);
    }
    return kemx::CheckVisitedOrHistory(links, false, "V", "V", 0);
  };
  kemx::LoadResult loaded = load();
  if (!loaded || loaded->document.historyLayout != target.layout) std::abort();
  kemx::ListDocument document;
  document.kind = kind;
  document.image = std::move(loaded->document.image);
  document.size = loaded->document.size;
  document.recordCount = loaded->document.count;
  document.index = *kemx::BuildRecordIndex(kind, document.Image(), document.size, document.recordCount, formatter);
  return document;
}

// The records of a global history are whole lines of its layout: its index
// can be built again from the data alone.
void CheckHistoryLines(const kemx::ListDocument& document, const kemx::RowFormatter& formatter) {
  const uint32_t end = document.index[document.recordCount] & kemx::OffsetMask;
  const std::optional<kemx::RecordIndex> again =
      kemx::BuildRecordIndex(document.kind, document.Image(), end, document.recordCount, formatter);
  if (!again) std::abort();
  for (uint32_t row = 0; row < document.recordCount; ++row)
    if (((*again)[row] & kemx::OffsetMask) != (document.index[row] & kemx::OffsetMask)) std::abort();
}

bool SameDocument(const kemx::ListDocument& a, const kemx::ListDocument& b) {
  return a.size == b.size && a.recordCount == b.recordCount && a.index == b.index &&
         std::equal(a.image.begin(), a.image.begin() + a.size, b.image.begin());
}

void CheckUndoAndRedo(kemx::EditRecording& recording, const kemx::ListDocument& before, kemx::ListDocument& document,
                      const kemx::EditOrder& order, const kemx::RowFormatter& formatter) {
  std::optional<kemx::EditStep> step = recording.Finish(document);
  if (!step) std::abort();
  kemx::EditHistory history;
  history.Add(std::move(*step));
  const kemx::ListDocument pasted = document;
  kemx::NoProgress progress;
  if (!history.Undo(document, order, formatter, progress).applied || !SameDocument(document, before)) std::abort();
  if (!history.Redo(document, order, formatter, progress).applied || !SameDocument(document, pasted)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const kemx::FormatContext context;
  for (Target target : {Target{kemx::DocKind::VL}, Target{kemx::DocKind::GH}, Target{kemx::DocKind::Co},
                        Target{kemx::DocKind::GH, kemx::HistoryLayout::FourLines},
                        Target{kemx::DocKind::Co, kemx::HistoryLayout::ThreeLines, true}}) {
    const std::unique_ptr<kemx::RowFormatter> formatter = kemx::MakeRowFormatter(target.kind, context, target.layout);
    kemx::ListDocument document = Document(target, *formatter);
    kemx::NoProgress progress;
    kemx::EditOrder order{0, 0, kemx::FileOrderKeyOf(target.kind)};
    const kemx::ListDocument before = document;
    kemx::EditRecording recording(kemx::EditRecording::Kind::Paste, document, order);
    if (kemx::PasteRecords(document, kemx::ByteSpan(data, size), order, *formatter, progress).changed)
      CheckUndoAndRedo(recording, before, document, order, *formatter);
    // Every record the paste left must still be readable where the index says.
    if (document.index.size() != document.recordCount + 1) std::abort();
    for (uint32_t row = 0; row < document.recordCount; ++row) {
      const uint32_t offset = document.index[row] & kemx::OffsetMask;
      if (offset >= document.image.size()) std::abort();
      for (int column = 1; column <= formatter->ColumnCount(); ++column)
        formatter->ColumnText(document.Image(), offset, column);
    }
    if (target.kind == kemx::DocKind::GH) CheckHistoryLines(document, *formatter);
  }
  return 0;
}
