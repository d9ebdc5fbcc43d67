#pragma once
// One document as kemx-dump works on it: loaded, indexed and edited with the
// same operations as a list window.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/code_page_converter.h"
#include "formats/format_context.h"
#include "formats/row_formatter.h"
#include "edit/edit_order.h"
#include "document/list_document.h"
#include "shell/code_page_decoder.h"
#include "shell/mapped_file.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/text_sink.h"
#include "export/export_format.h"
#include "export/timeline.h"

namespace kemx {

// What a session is opened for. One that is only exported (or put in a
// timeline) reads a visited-links file or global history where it lies,
// mapped: such a session is never sorted, selected in, edited or saved.
enum class DumpUse { Edit, ExportOnly };

class DumpSession {
 public:
  // Nothing when the file cannot be loaded; `messages` receives what the loader said.
  // Code page tables are looked for in `programDirectory`.
  static std::unique_ptr<DumpSession> Open(DocKind kind, const std::filesystem::path& path, const Settings& settings,
                                           const std::filesystem::path& programDirectory, Messages& messages,
                                           DumpUse use = DumpUse::Edit);

  DocKind Kind() const { return document_.kind; }
  // The document, or one pasted into it, holds only the records before a read error.
  bool ReadInPart() const { return readInPart_; }

  // A click on header cell `column` (1-based).
  Messages ClickHeader(int column);
  // Adds every record whose column text contains `text` to the selection.
  void SelectContaining(int column, std::string_view text);
  void SelectAll();
  // As the delete command (Del) of a list window: a cache window deletes nothing.
  Messages DeleteSelected();
  // Copies every record of `source` and pastes them as the paste command does
  // (a source without records copies nothing, so nothing is pasted).
  Messages PasteAllOf(const DumpSession& source);
  // As Save As: the document goes to `target`; false when it was not written.
  bool SaveAs(const std::filesystem::path& target, Messages& messages);

  // Every record in `format`: the save-as-text table, the others with the
  // cells decoded as the list shows them with the settings it was opened
  // with (the code page of the display font's character set, the Unicode display).
  bool WriteExport(ExportFormat format, TextSink& sink) const;
  // The events of every record, their source field `sourceName`, decoded as
  // an export decodes them. The session must stay until the timeline is written.
  void AddToTimeline(Timeline& timeline, std::string sourceName) const;

 private:
  DumpSession() = default;
  // An export never needs the history's order: it is found only before a sort, an edit or a save.
  void KeepHistoryOrder();
  // The document's bytes and the zero after them: its own, or the mapped file's.
  ByteSpan Image() const { return mapping_ ? mapping_->Image() : document_.Image(); }

  std::unique_ptr<CodePageConverter> converter_;
  FormatContext context_;
  std::unique_ptr<RowFormatter> formatter_;
  std::unique_ptr<CodePageDecoder> cells_;
  bool unicodeDisplay_ = false;
  ListDocument document_;  // its image is empty when `mapping_` holds the bytes
  std::optional<MappedFile> mapping_;
  EditOrder order_;
  // A history's order of visits, found before the first change of its index (none: not yet).
  std::optional<int> historyOrder_;
  bool readInPart_ = false;
};

}  // namespace kemx
