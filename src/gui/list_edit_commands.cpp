#include "list_edit_commands.h"

#include <QtGlobal>
#include <vector>

#include "command_numbers.h"
#include "edit/cached_file_deletion.h"
#include "edit/clipboard_block.h"
#include "edit/copy_out.h"
#include "edit/copy_text.h"
#include "edit/delete_records.h"
#include "edit/paste_records.h"
#include "edit/save_document.h"
#include "export/export_file.h"
#include "formats/cache/cache_record.h"
#include "list_title.h"
#include "listwin/list_command_names.h"
#include "listwin/list_layout.h"
#include "shell/browser_guard.h"
#include "shell/file_helpers.h"
#include "shell/remove_regular_file.h"
#include "wait_cursor.h"

namespace kemx {
namespace {

constexpr const char* kCopyCaption = QT_TRANSLATE_NOOP("kemx::Message", "%s をコピー:");

const std::vector<FileFilter>& DataFilters() {
  static const std::vector<FileFilter> filters{
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "データファイル (*.DAT)"), "*.dat"},
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "全てのファイル (*.*)"), "*.*"}};
  return filters;
}

const std::vector<FileFilter>& TextFilters() {
  static const std::vector<FileFilter> filters{
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "テキストファイル (*.TXT)"), "*.txt"},
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "全てのファイル (*.*)"), "*.*"}};
  return filters;
}

// The chosen file's extension picks the form; CSV is proposed.
const std::vector<FileFilter>& ExportFilters() {
  static const std::vector<FileFilter> filters{
      {"CSV (*.csv)", "*.csv"},
      {"TSV (*.tsv)", "*.tsv"},
      {"JSON Lines (*.jsonl)", "*.jsonl"},
      {"JSON (*.json)", "*.json"},
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "テキストファイル (*.TXT)"), "*.txt"}};
  return filters;
}

const std::vector<FileFilter>& CachedFileFilters() {
  static const std::vector<FileFilter> filters{
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "全てのファイル (*.*)"), "*.*"},
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "画像イメージファイル"), "*.gif;*.jpg;*.jpe;*.png"},
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "HTMLファイル"), "*.htm"}};
  return filters;
}

// The dialog for a proposed name: its extension gives the custom filter and the default extension.
SaveDialogRequest SaveRequestFor(std::string proposedName, std::filesystem::path folder,
                                 const std::vector<FileFilter>& filters) {
  SaveDialogRequest request;
  request.filters = filters;
  request.folder = std::move(folder);
  if (std::optional<CustomFilter> custom = CustomFilterOf(proposedName)) {
    request.customFilter = FileFilter{custom->description, custom->pattern};
    request.defaultExtension = custom->defaultExtension;
  }
  request.proposedName = std::move(proposedName);
  return request;
}

std::string FileTitleOf(const std::filesystem::path& path) { return PathText(path.filename()); }

}  // namespace

ListEditCommands::ListEditCommands(ListView& view, const RowFormatter& formatter, const ListSurface& surface,
                                   Settings& settings, ListEditServices& services, MessageSink& messages,
                                   ProgressPort& progress)
    : view_(view),
      formatter_(formatter),
      surface_(surface),
      settings_(settings),
      services_(services),
      messages_(messages),
      progress_(progress) {}

std::optional<std::string> ListEditCommands::Run(int command) {
  const ListWindow& window = view_.Window();
  switch (command) {
    case command::kSave: return Save();
    case command::kSaveAs: return SaveAs(ReplaceQuestion::Ask);
    case command::kSaveAsText: SaveAsText(); break;
    case command::kExport: Export(); break;
    case command::kCopyTextMenu:
    case command::kCopyTextKey: Copy(); break;
    case command::kCopyCachedFiles:
      if (window.kind == DocKind::Ca) CopyCachedFilesOut();
      break;
    case command::kDeleteFiles:
      // The browser rewrites its cache while it runs: a cache is changed only without it.
      if (window.kind != DocKind::Ca) {
        Delete();
      } else if (BrowserIsRunning(window.changedOnDisk ? 1 : 0, services_.fileProtectionOff(),
                                  services_.processes) == 0) {
        DeleteCachedFiles();
      }
      break;
    case command::kDelete:
      if (window.kind != DocKind::Ca) Delete();
      break;
    case command::kPaste: Paste(); break;
    case command::kUndo: Undo(); break;
    case command::kRedo: Redo(); break;
    default: break;
  }
  return std::nullopt;
}

std::optional<std::string> ListEditCommands::Save() {
  const ListWindow& window = view_.Window();
  // A cookie file imported from text is saved only under a new name, in the browser's format.
  if (window.kind == DocKind::Ca || (window.kind == DocKind::Co && IsTextFilePath(window.filePath)))
    return std::nullopt;
  const std::filesystem::path target = window.filePath;
  return SaveTo(target, PathText(target));
}

std::optional<std::string> ListEditCommands::SaveAs(ReplaceQuestion question) {
  const ListWindow& window = view_.Window();
  if (window.kind == DocKind::Ca) return std::nullopt;
  SaveDialogRequest request =
      SaveRequestFor(SaveAsProposal(window.kind, window.filePath), window.filePath.parent_path(), DataFilters());
  request.askBeforeReplace = question == ReplaceQuestion::Ask;
  const std::optional<std::filesystem::path> target = services_.dialogs.ChooseSaveFile(request);
  if (!target) return std::nullopt;
  return SaveTo(*target, FileTitleOf(*target));
}

std::optional<std::string> ListEditCommands::SaveTo(const std::filesystem::path& target, const std::string& fileTitle) {
  const ListWindow& window = view_.Window();
  std::optional<SaveResult> result;
  {
    const WaitCursor wait;
    result = SaveDocument(view_.Document(), {target, fileTitle, window.fileOrderKey, window.historyOrder}, formatter_,
                          progress_);
  }
  const Result<SavedFile>& saved = result->saved;
  view_.ApplySave({saved.Ok(), target, saved ? saved->fileTime : std::nullopt, result->sortKey});
  if (saved.Ok()) history_.MarkClean();
  ShowMessages(messages_, result->AllMessages());
  // An emptied window keeps its title; any other save names the file written.
  if (!saved || saved->emptied) return std::nullopt;
  return ShortenedTitle(TitleSource(window.kind, target));
}

void ListEditCommands::SaveAsText() {
  const ListWindow& window = view_.Window();
  const std::optional<std::filesystem::path> target = services_.dialogs.ChooseSaveFile(
      SaveRequestFor(SaveAsTextProposal(window.filePath), PathFromSetting(settings_.satPath), TextFilters()));
  if (!target) return;
  TextSaveResult result;
  {
    const WaitCursor wait;
    const RecordIndex shown = view_.ShownIndex();
    result = kemx::SaveAsText(*target, FileTitleOf(*target), formatter_, view_.Document().Image(), shown,
                              window.recordCount);
  }
  if (result.created) settings_.satPath = FolderSetting(*target);
  ShowMessages(messages_, result.messages);
}

void ListEditCommands::Export() {
  const ListWindow& window = view_.Window();
  SaveDialogRequest request;
  request.filters = ExportFilters();
  request.defaultExtension = "csv";
  request.extensionFollowsFilter = true;
  request.folder = PathFromSetting(settings_.satPath);
  request.proposedName = ExportProposal(window.filePath);
  const std::optional<std::filesystem::path> target = services_.dialogs.ChooseSaveFile(request);
  if (!target) return;
  TextSaveResult result;
  {
    const WaitCursor wait;
    const RecordIndex shown = view_.ShownIndex();
    const CodePageDecoder cells(services_.cells.CodePage());
    const ExportSource source{formatter_, services_.formatting,  view_.Document().Image(),
                              shown,      window.recordCount,    SelectedOrAll(shown, window.recordCount),
                              cells,      settings_.unicodeDisplay != 0};
    result = ExportToFile(*target, FileTitleOf(*target), ExportFormatOfFileName(FileTitleOf(*target)), source);
  }
  if (result.created) settings_.satPath = FolderSetting(*target);
  ShowMessages(messages_, result.messages);
}

void ListEditCommands::Copy() {
  std::optional<CopiedRecords> copied;
  {
    const WaitCursor wait;
    const ListDocument& document = view_.Document();
    copied = CopySelectedRecords(formatter_, document.Image(), document.index, document.recordCount);
  }
  if (copied) services_.clipboard.SetRecords(copied->text, copied->cells, copied->formatName, copied->recordBlock);
}

void ListEditCommands::Delete() {
  const ListWindow& window = view_.Window();
  const EditOrder order = CurrentOrder();
  const uint32_t focusRow = view_.IndexRowOf(static_cast<uint32_t>(window.topRow + window.focusRowOffset));
  std::optional<CachedFileDeletion> files;
  std::optional<EditRecording> recording;
  RemovedRecordHandler onRemoved;
  if (window.kind == DocKind::Ca) {
    // A file missing, in use or read-only is skipped.
    files.emplace(view_.Document(), window.filePath, [](const std::filesystem::path& file) { RemoveRegularFile(file); });
    onRemoved = [this, &files](uint32_t recordOffset, uint32_t) {
      files->Removed(view_.Document().Image(), recordOffset);
    };
  } else {
    recording.emplace(EditRecording::Kind::Delete, view_.Document(), order);
    onRemoved = [this, &recording](uint32_t recordOffset, uint32_t recordEnd) {
      recording->Removed(view_.Document().Image(), recordOffset, recordEnd);
    };
  }
  DeleteResult result;
  std::optional<EditStep> step;
  {
    const WaitCursor wait;
    result = DeleteSelectedRecords(view_.Document(), focusRow, order, formatter_, progress_, onRemoved);
    if (result.deleted && recording) step = recording->Finish(view_.Document());
  }
  if (result.deleted) {
    if (recording) {
      Record(std::move(step));
    } else {
      view_.SetModified(true);
    }
    // The focus record's place among the rows a filter leaves shown.
    const int32_t focusRowOffset = window.focusRowOffset;
    view_.RecordsChanged();
    const ViewAfterDelete placement =
        PlaceViewAfterDelete(view_.ShownRowAtOrAfter(result.focusRecord), window.recordCount, focusRowOffset,
                             VisibleRows(surface_.ClientRect().Height(), view_.Metrics()));
    view_.PlaceRows(RowPlacement{placement.topRow, placement.focusRowOffset});
    if (files) {
      const Messages kept = files->KeptMessages();
      result.messages.insert(result.messages.end(), kept.begin(), kept.end());
    }
  }
  ShowMessages(messages_, result.messages);
}

void ListEditCommands::DeleteCachedFiles() {
  // Files deleted from the disk cannot come back: the user agrees first.
  const ListDocument& document = view_.Document();
  size_t selected = 0;
  for (uint32_t row = 0; row < document.recordCount; ++row)
    if ((document.index[row] & SelectedBit) != 0) ++selected;
  if (selected == 0 || !services_.questions.ConfirmDeleteFiles(selected)) return;
  Delete();
}

void ListEditCommands::Paste() {
  const DocKind kind = view_.Window().kind;
  if (kind == DocKind::Ca) return;
  const std::optional<std::string> block = services_.clipboard.Records(ClipboardFormatNameOf(kind));
  if (!block) return;
  const EditOrder order = CurrentOrder();
  PasteResult result;
  std::optional<EditStep> step;
  {
    const WaitCursor wait;
    EditRecording recording(EditRecording::Kind::Paste, view_.Document(), order);
    result = PasteRecords(view_.Document(), ByteSpan(reinterpret_cast<const uint8_t*>(block->data()), block->size()),
                          order, formatter_, progress_);
    if (result.changed) step = recording.Finish(view_.Document());
  }
  if (result.changed) Record(std::move(step));
  view_.RecordsChanged();
  ShowMessages(messages_, result.messages);
}

void ListEditCommands::Undo() {
  UndoResult result;
  {
    const WaitCursor wait;
    result = history_.Undo(view_.Document(), CurrentOrder(), formatter_, progress_);
  }
  ShowUndone(result);
}

void ListEditCommands::Redo() {
  UndoResult result;
  {
    const WaitCursor wait;
    result = history_.Redo(view_.Document(), CurrentOrder(), formatter_, progress_);
  }
  ShowUndone(result);
}

void ListEditCommands::ShowUndone(const UndoResult& result) {
  if (result.applied) {
    view_.SetModified(!history_.Clean());
    view_.RecordsChanged();
  }
  ShowMessages(messages_, result.messages);
}

void ListEditCommands::Record(std::optional<EditStep> step) {
  if (step) {
    history_.Add(std::move(*step));
  } else {
    history_.Lose();
    ShowMessage(messages_, kUndoLost, "");
  }
  view_.SetModified(!history_.Clean());
}

EditOrder ListEditCommands::CurrentOrder() const {
  const ListWindow& window = view_.Window();
  return {window.sortKey, window.previousSortKey, window.fileOrderKey};
}

void ListEditCommands::CopyCachedFilesOut() {
  // Each dialog is modal: the selection is read once, before the first.
  std::vector<uint32_t> offsets;
  const ListDocument& document = view_.Document();
  for (uint32_t row = 0; row < document.recordCount; ++row)
    if (document.index[row] & SelectedBit) offsets.push_back(document.index[row] & OffsetMask);
  for (uint32_t offset : offsets) CopyCachedFileOut(offset);
}

void ListEditCommands::CopyCachedFileOut(uint32_t recordOffset) {
  const ByteSpan image = view_.Document().Image();
  const std::optional<CacheRecordView> record = ReadCacheRecord(image, recordOffset);
  const std::optional<std::string> placeText = formatter_.ColumnText(image, recordOffset, 1);
  if (!record || !placeText) return;
  // A name that reaches outside the cache folder is never copied.
  if (record->place != CacheBodyPlace::Inline && !CachedBodyFile(view_.Window().filePath, *record)) return;
  const std::string type = formatter_.ColumnText(image, recordOffset, 4).value_or("");
  const std::string site = formatter_.ColumnText(image, recordOffset, 8).value_or("");
  SaveDialogRequest request = SaveRequestFor(ProposeCopyName(type, site, CopyOwnName(*record)),
                                             PathFromSetting(settings_.casPath), CachedFileFilters());
  request.dialogTitle = FormatMessage(kCopyCaption, *placeText);
  const std::optional<std::filesystem::path> destination = services_.dialogs.ChooseSaveFile(request);
  if (!destination) return;
  CopyResult result;
  {
    const WaitCursor wait;
    // No view into the image is held across the dialog's event loop.
    const std::optional<CacheRecordView> current = ReadCacheRecord(view_.Document().Image(), recordOffset);
    if (current) result = CopyCachedBody(*destination, view_.Window().filePath, *current);
  }
  if (result.bothOpened) settings_.casPath = FolderSetting(*destination);
  ShowMessages(messages_, result.messages);
}

}  // namespace kemx
