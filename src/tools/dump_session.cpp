#include "tools/dump_session.h"

#include <string_view>

#include "formats/code_page_list.h"
#include "document/open_document.h"
#include "edit/clipboard_block.h"
#include "edit/delete_records.h"
#include "edit/paste_records.h"
#include "edit/save_document.h"
#include "export/exporter.h"
#include "document/header_click.h"
#include "document/sort_records.h"
#include "shell/charset_code_page.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

std::string AllRecordsBlock(const RowFormatter& formatter, const ListDocument& document) {
  return ClipboardBlockOf(formatter, document.Image(), document.index, document.recordCount, RowChoice::All);
}

// The folder a cache index sits in, for the message; as given when the
// current folder is gone and no absolute path can be made.
std::filesystem::path FolderOf(const std::filesystem::path& indexPath) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(indexPath, error);
  if (!error) return absolute.parent_path();
  return indexPath.has_parent_path() ? indexPath.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::unique_ptr<DumpSession> DumpSession::Open(DocKind kind, const std::filesystem::path& path,
                                               const Settings& settings,
                                               const std::filesystem::path& programDirectory, Messages& messages,
                                               DumpUse use) {
  std::unique_ptr<DumpSession> session(new DumpSession);
  session->context_.dates = settings.MakeDateDisplay();
  NoProgress progress;
  const std::string fileTitle = PathText(path.filename());
  const std::string folder = PathText(FolderOf(path));
  ReadOnlyOutcome outcome;
  if (use == DumpUse::ExportOnly) {
    outcome = OpenDocumentToRead(kind, path, fileTitle, folder, settings, session->context_, progress);
  } else {
    OpenOutcome opened =
        OpenDocument(kind, path, fileTitle, folder, settings, session->context_, progress, HistoryOrderOnOpen::Left);
    outcome.messages = std::move(opened.messages);
    if (opened.opened) outcome.opened.emplace(ReadOnlyDocument{std::move(*opened.opened), std::nullopt});
  }
  messages.insert(messages.end(), outcome.messages.begin(), outcome.messages.end());
  if (!outcome.opened) return nullptr;
  // The formatter reads the conversion from the context when it formats, so
  // the code page table can follow the document's own messages.
  if (settings.utfDecode != 0) {
    CodePageLoadResult codePage = LoadCodePageTable(settings.codePage, programDirectory);
    messages.insert(messages.end(), codePage.messages.begin(), codePage.messages.end());
    session->converter_ = std::move(codePage.converter);
  }
  session->context_.utfDecode = session->converter_ != nullptr;
  session->context_.converter = session->converter_.get();
  OpenedDocument& opened = outcome.opened->opened;
  session->document_ = std::move(opened.document);
  session->mapping_ = std::move(outcome.opened->mapping);
  session->formatter_ = std::move(opened.formatter);
  session->readInPart_ = opened.readInPart;
  session->order_.fileOrderKey = FileOrderKeyOf(kind);
  session->cells_ = std::make_unique<CodePageDecoder>(CharsetCodePage(settings.fCharset));
  session->unicodeDisplay_ = settings.unicodeDisplay != 0;
  return session;
}

void DumpSession::KeepHistoryOrder() {
  if (document_.kind == DocKind::GH && !historyOrder_) historyOrder_ = OpenedHistoryOrder(document_, *formatter_);
}

Messages DumpSession::ClickHeader(int column) {
  KeepHistoryOrder();
  if (column < 1 || column > formatter_->ColumnCount()) return {"--sort: no column " + std::to_string(column)};
  ApplyHeaderClick(order_.sortKey, order_.previousSortKey, order_.fileOrderKey, column - 1);
  NoProgress progress;
  const Result<Done> sorted =
      SortRecords(document_.index, document_.recordCount, document_.Image(), order_.sortKey, *formatter_, progress);
  if (!sorted && sorted.GetError().code == ErrorCode::OutOfMemory) return {ErrorText(sorted.GetError())};
  return {};
}

void DumpSession::SelectContaining(int column, std::string_view text) {
  for (uint32_t row = 0; row < document_.recordCount; ++row) {
    const std::optional<std::string> cell =
        formatter_->ColumnText(document_.Image(), document_.index[row] & OffsetMask, column);
    if (cell && cell->find(text) != std::string::npos) document_.index[row] |= SelectedBit;
  }
}

void DumpSession::SelectAll() {
  for (uint32_t row = 0; row < document_.recordCount; ++row) document_.index[row] |= SelectedBit;
}

Messages DumpSession::DeleteSelected() {
  KeepHistoryOrder();
  if (document_.kind == DocKind::Ca) return {};
  NoProgress progress;
  return DeleteSelectedRecords(document_, 0, order_, *formatter_, progress).messages;
}

Messages DumpSession::PasteAllOf(const DumpSession& source) {
  KeepHistoryOrder();
  readInPart_ = readInPart_ || source.readInPart_;
  // Only the kind's own clipboard format reaches a window. The names compare
  // as texts: each kind's table may hold its own copy of the same literal.
  if (std::string_view(ClipboardFormatNameOf(source.Kind())) != ClipboardFormatNameOf(Kind())) return {};
  if (source.document_.recordCount == 0) return {};
  const std::string block = AllRecordsBlock(*source.formatter_, source.document_);
  NoProgress progress;
  return PasteRecords(document_, ByteSpan(reinterpret_cast<const uint8_t*>(block.data()), block.size()), order_,
                      *formatter_, progress)
      .messages;
}

bool DumpSession::SaveAs(const std::filesystem::path& target, Messages& messages) {
  if (document_.kind == DocKind::Ca) {
    messages.push_back("a cache index is never saved");
    return false;
  }
  KeepHistoryOrder();
  NoProgress progress;
  SaveRequest request{target, PathText(target.filename()), order_.fileOrderKey, historyOrder_.value_or(1)};
  const SaveResult result = SaveDocument(document_, request, *formatter_, progress);
  const Messages said = result.AllMessages();
  messages.insert(messages.end(), said.begin(), said.end());
  if (result.sortKey) order_.sortKey = *result.sortKey;
  return result.saved.Ok();
}

bool DumpSession::WriteExport(ExportFormat format, TextSink& sink) const {
  return ExporterFor(format).Write({*formatter_, context_, Image(), document_.index, document_.recordCount,
                                    RowChoice::All, *cells_, unicodeDisplay_},
                                   sink);
}

void DumpSession::AddToTimeline(Timeline& timeline, std::string sourceName) const {
  timeline.Add({*formatter_, context_, Image(), *cells_, unicodeDisplay_}, document_.index,
               document_.recordCount, std::move(sourceName));
}

}  // namespace kemx
