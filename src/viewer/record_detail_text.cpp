/*
 * Builds the text and caption that show one record. DetailFieldsOf gathers titles and cell texts
 * in two lists that match by index, and RecordDetailText joins such lists into "title: text" lines
 * within a fixed size.
 */
#include "viewer/record_detail_text.h"

#include <filesystem>
#include <vector>

#include "formats/kind_tables.h"
#include "shell/messages.h"

namespace kemx {

std::string RecordDetailText(std::span<const std::string_view> titles, std::span<const std::string> texts,
                             TextEncoding encoding) {
  const size_t limit = kRecordDetailBlockSize - 1;
  std::string text;
  // Stops once the limit is passed; the last field added may overrun it and is cut below.
  for (size_t column = 0; column < titles.size() && text.size() <= limit; ++column) {
    text.append(titles[column]);
    text.append(": ");
    if (column < texts.size()) text.append(texts[column]);
    text.append("\r\n");
  }
  // Cutting on a character boundary can leave the text a little under the limit but does not split
  // a multibyte character.
  if (text.size() > limit) text.resize(CharacterBoundaryAtOrBefore(encoding, text, limit));
  return text;
}

RecordDetailFields DetailFieldsOf(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset) {
  const KindTable& table = KindTableOf(formatter.Kind());
  const auto columns = static_cast<size_t>(formatter.ColumnCount());
  // Texts start out empty, so a cell without a value keeps its place and later texts stay beside
  // their titles.
  RecordDetailFields fields{{table.titles.begin(), table.titles.begin() + columns}, std::vector<std::string>(columns)};
  for (size_t column = 0; column < columns; ++column)
    if (std::optional<std::string> cell = formatter.ColumnText(image, recordOffset, static_cast<int>(column) + 1))
      fields.texts[column] = std::move(*cell);
  for (DetailField& field : formatter.FieldsBeyondColumns(image, recordOffset)) {
    fields.titles.push_back(field.title);
    fields.texts.push_back(std::move(field.text));
  }
  return fields;
}

// Rows count from 0 here and from 1 in the caption: row 4 is shown as 5.
std::string RecordDetailCaption(std::string_view listTitle, int64_t row) {
  constexpr char kSeparators[] = {'/', static_cast<char>(std::filesystem::path::preferred_separator), '\0'};
  const size_t separator = listTitle.find_last_of(kSeparators);
  const std::string_view name = separator == std::string_view::npos ? listTitle : listTitle.substr(separator + 1);
  // The row first, into the one format that is the caption's id; then the name.
  return FormatMessage(FormatMessage(kRecordDetailCaption, std::to_string(row + 1)), name);
}

}  // namespace kemx
