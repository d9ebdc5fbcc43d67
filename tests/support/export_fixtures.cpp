#include "support/export_fixtures.h"

#include "formats/row_formatters.h"
#include "shell/string_text_sink.h"
#include "support/cookie_builder.h"
#include "support/vlgh_fixtures.h"

namespace kemx::test {

EditFixture CacheFixture(std::initializer_list<CacheRow> rows) {
  EditFixture fixture;
  fixture.context = std::make_unique<FormatContext>(UtcFormatContext());
  fixture.formatter = MakeRowFormatter(DocKind::Ca, *fixture.context);
  ListDocument& document = fixture.document;
  document.kind = DocKind::Ca;
  for (const CacheRow& row : rows) {
    document.index.push_back(static_cast<uint32_t>(document.image.size()));
    AppendCacheRow(document.image, row);
  }
  document.recordCount = static_cast<uint32_t>(rows.size());
  document.size = static_cast<uint32_t>(document.image.size());
  document.index.push_back(document.size);
  document.image.push_back(0);
  return fixture;
}

EditFixture ThreeRecordsOf(DocKind kind) {
  switch (kind) {
    case DocKind::Co:
      return LoadForEdit(DocKind::Co, CookieHeaderBytes() + DomainHeader("com") + Raw({0x85}) + DomainHeader("example") +
                                          Cookie(CookieFields("a", "1", 2000000000)) +
                                          Cookie(CookieFields("b", "2", 2000000000, 1000000000)) +
                                          Cookie(CookieFields("c", "3", 2000000000)) + Raw({0x85, 0x84, 0x84}));
    case DocKind::GH: {
      const std::string file = HistoryRecord("A", "http://a.example/", "1000000000") +
                               HistoryRecord("B", "http://b.example/", "1000000001") +
                               HistoryRecord("C", "http://c.example/", "1000000002");
      return LoadForEdit(DocKind::GH, Bytes(file.begin(), file.end()));
    }
    case DocKind::VL:
      return LoadForEdit(DocKind::VL, VisitedLinksFile(Concat(VisitedLink("http://a.example/", 1000000000),
                                                              VisitedLink("http://b.example/", 1000000001),
                                                              VisitedLink("http://c.example/", 1000000002))));
    case DocKind::Ca: break;
  }
  return CacheFixture({{"http://a.example/", "opr00001.htm", "text/html", 1000000000, 1000000100, 10, "htm"},
                       {"http://b.example/", "opr00002.gif", "image/gif", 0, 1000000200, 20, "gif"},
                       {"http://c.example/", "opr00003.png", "image/png", 0, 0, 30, "png"}});
}

std::string ExportOf(const EditFixture& fixture, ExportFormat format, RowChoice rows) {
  static const CodePageDecoder cells("932");
  const ListDocument& document = fixture.document;
  std::string text;
  StringTextSink sink(text);
  ExporterFor(format).Write(
      {*fixture.formatter, *fixture.context, document.Image(), document.index, document.recordCount, rows, cells, true},
      sink);
  return text;
}

}  // namespace kemx::test
