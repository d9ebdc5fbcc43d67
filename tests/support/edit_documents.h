#pragma once
// Documents of each kind, loaded and indexed as a list window holds them,
// for the editing tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/format_context.h"
#include "formats/row_formatter.h"
#include "edit/clipboard_block.h"
#include "document/list_document.h"
#include "support/tagged_builder.h"

namespace kemx::test {

struct EditFixture {
  std::unique_ptr<FormatContext> context;  // the formatter refers to it: it must not move
  std::unique_ptr<RowFormatter> formatter;
  ListDocument document;
};

// Loads the bytes of a file of the kind (VL, GH or cookies) with its loader and builds the index;
// a cookie file's title decides whether it is read as a Netscape text.
EditFixture LoadForEdit(DocKind kind, const Bytes& fileBytes, std::string_view cookieFileTitle = "COOKIES4.DAT");

// The selected records of a document in their clipboard form, as copy builds the block.
std::string CopyBlock(const EditFixture& fixture, bool selectedOnly = false);

std::vector<std::string> ColumnOfRows(const EditFixture& fixture, int column);

// One "CF_KMXVLCAGH" record: title, URL and time.
std::string Page(std::string_view title, std::string_view url, uint32_t time);

void Select(ListDocument& document, std::initializer_list<uint32_t> rows);
std::vector<uint32_t> SelectedRows(const ListDocument& document);

}  // namespace kemx::test
