#pragma once
// Small documents of every kind and their exports, for the export tests.
#include <initializer_list>
#include <string>

#include "export/exporter.h"
#include "support/cache_builder.h"
#include "support/edit_documents.h"

namespace kemx::test {

// A converted cache image of `rows`, indexed record by record.
EditFixture CacheFixture(std::initializer_list<CacheRow> rows);

// Three records of the kind: cookies, global history and visited links
// loaded from their files, a cache built as its converted image.
EditFixture ThreeRecordsOf(DocKind kind);

// The export of the fixture's rows, cells decoded with code page 932.
std::string ExportOf(const EditFixture& fixture, ExportFormat format, RowChoice rows = RowChoice::All);

}  // namespace kemx::test
