#include "edit/copy_text.h"

#include <vector>

#include "edit/clipboard_block.h"
#include "edit/text_table.h"
#include "shell/atomic_file_text_sink.h"
#include "shell/atomic_file_writer.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"

namespace kemx {

std::optional<CopiedRecords> CopySelectedRecords(const RowFormatter& formatter, ByteSpan image,
                                                 const RecordIndex& index, uint32_t count) {
  std::vector<TableCellSpan> cells;
  std::string text = BuildTextTable(formatter, image, index, count, true, &cells);
  if (text.empty()) return std::nullopt;
  // A record without a clipboard form is left out of the record block only.
  return CopiedRecords{std::move(text), std::move(cells),
                       ClipboardBlockOf(formatter, image, index, count, RowChoice::Selected),
                       ClipboardFormatNameOf(formatter.Kind())};
}

TextSaveResult SaveTextFile(const std::filesystem::path& target, std::string_view fileTitle,
                            const std::function<bool(TextSink&)>& write) {
  TextSaveResult result;
  std::optional<AtomicFileWriter> file = AtomicFileWriter::Create(target);
  if (!file) {
    result.messages.push_back(FormatMessage(text::kWriteError, fileTitle));
    return result;
  }
  result.created = true;
  AtomicFileTextSink sink(*file);
  if (!write(sink) || !sink.Flush() || !file->Commit())
    result.messages.push_back(FormatMessage(text::kWriteError, fileTitle));
  return result;
}

TextSaveResult SaveAsText(const std::filesystem::path& target, std::string_view fileTitle,
                          const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count) {
  return SaveTextFile(target, fileTitle,
                      [&](TextSink& sink) { return TextTable(formatter, image, index, count, false).WriteTo(sink); });
}

std::string FolderSetting(const std::filesystem::path& chosenFile) {
  std::string folder = PathText(chosenFile.parent_path());
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace kemx
