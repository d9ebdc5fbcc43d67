#include "support/edit_documents.h"

#include <gtest/gtest.h>

#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_loader.h"
#include "formats/row_formatters.h"
#include "formats/record_file_loader.h"
#include "document/record_index_builder.h"
#include "support/vlgh_fixtures.h"

namespace kemx::test {

EditFixture LoadForEdit(DocKind kind, const Bytes& fileBytes, std::string_view cookieFileTitle) {
  EditFixture fixture;
  fixture.context = std::make_unique<FormatContext>(UtcFormatContext());
  LoadResult loaded = kind == DocKind::Co
                          ? ConvertCookies(ByteSpan(fileBytes.data(), fileBytes.size()), cookieFileTitle,
                                           fixture.context->dates.zone)
                          : CheckVisitedOrHistory(fileBytes, kind == DocKind::GH, "FILE", "/FILE", 0);
  EXPECT_TRUE(loaded.Ok()) << (LoadMessages(loaded).empty() ? "" : LoadMessages(loaded).front());
  if (!loaded) return fixture;
  if (kind == DocKind::Co)
    fixture.formatter = std::make_unique<CookieFormatter>(*fixture.context);
  else
    fixture.formatter = MakeRowFormatter(kind, *fixture.context, loaded->document.historyLayout);
  ListDocument& document = fixture.document;
  document.kind = kind;
  document.image = std::move(loaded->document.image);
  document.size = loaded->document.size;
  document.recordCount = loaded->document.count;
  std::optional<RecordIndex> index =
      BuildRecordIndex(kind, document.Image(), document.size, document.recordCount, *fixture.formatter);
  EXPECT_TRUE(index.has_value());
  if (index) document.index = std::move(*index);
  return fixture;
}

std::string CopyBlock(const EditFixture& fixture, bool selectedOnly) {
  const ListDocument& document = fixture.document;
  return ClipboardBlockOf(*fixture.formatter, document.Image(), document.index, document.recordCount,
                          selectedOnly ? RowChoice::Selected : RowChoice::All);
}

std::vector<std::string> ColumnOfRows(const EditFixture& fixture, int column) {
  std::vector<std::string> texts;
  for (uint32_t row = 0; row < fixture.document.recordCount; ++row)
    texts.push_back(
        fixture.formatter->ColumnText(fixture.document.Image(), fixture.document.index[row] & OffsetMask, column)
            .value_or("<none>"));
  return texts;
}

std::string Page(std::string_view title, std::string_view url, uint32_t time) {
  std::string record;
  record += static_cast<char>(title.size() >> 8);
  record += static_cast<char>(title.size() & 0xFF);
  record += title;
  record += static_cast<char>(url.size() >> 8);
  record += static_cast<char>(url.size() & 0xFF);
  record += url;
  for (int shift : {0, 8, 16, 24}) record += static_cast<char>((time >> shift) & 0xFF);
  return record;
}

void Select(ListDocument& document, std::initializer_list<uint32_t> rows) {
  for (uint32_t row : rows) document.index[row] |= SelectedBit;
}

std::vector<uint32_t> SelectedRows(const ListDocument& document) {
  std::vector<uint32_t> rows;
  for (uint32_t row = 0; row < document.recordCount; ++row)
    if (document.index[row] & SelectedBit) rows.push_back(row);
  return rows;
}

}  // namespace kemx::test
