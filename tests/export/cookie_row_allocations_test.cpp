// A table of cookie rows and an export of their fields make no text on the
// heap per cell or per row: once the strings a row keeps have grown to the
// longest texts, reading the rows again allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "export/kind_fields.h"
#include "formats/cookies/cookie_formatter.h"
#include "shell/code_page_decoder.h"
#include "support/cookie_builder.h"
#include "support/edit_documents.h"

namespace {

std::atomic<size_t> allocations{0};

}  // namespace

// This test program's own allocation functions, counting every allocation.
// GCC takes the free() of a replaced operator delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace kemx {
namespace {

using test::operator+;

// Cookies whose texts are longer than a string holds in place, with flags, settings and every text field.
test::EditFixture LongTextCookies() {
  using namespace test;
  Bytes records = CookieHeaderBytes() + DomainHeader("com") + Raw({0x85}) +
                  DomainHeader("a-rather-long-site-name", ByteField(0x1F, 3) + ByteField(0x21, 1));
  for (int n = 0; n < 20; ++n)
    records = records + Cookie(CookieFields("a_session_cookie_" + std::to_string(n), std::string(40 + n, 'v'),
                                            1700000000 + n, 1600000000 + n) +
                               Raw({0x99, 0xA7}) + TextField(0x14, "a comment longer than sixteen bytes") +
                               TextField(0x15, "http://www.example.com/comment") + TextField(0x16, ".example.com") +
                               TextField(0x17, "/a/path/of/some/length") + TextField(0x18, "80,443,8080,8443"));
  return LoadForEdit(DocKind::Co, records + Raw({0x85, 0x84, 0x84}));
}

// The allocations of `read` over every record, the second time round.
template <typename Read>
size_t AllocationsOfSecondPass(const ListDocument& document, Read read) {
  for (uint32_t row = 0; row < document.recordCount; ++row) read(document.index[row] & OffsetMask);
  const size_t before = allocations;
  for (uint32_t row = 0; row < document.recordCount; ++row) read(document.index[row] & OffsetMask);
  return allocations - before;
}

TEST(CookieRowAllocations, RowsOfCellsAndExportedFieldsAllocateNothingOnceGrown) {
  const test::EditFixture fixture = LongTextCookies();
  ASSERT_EQ(fixture.document.recordCount, 20u);
  const ByteSpan image = fixture.document.Image();

  std::vector<std::string> cells(10);
  EXPECT_EQ(AllocationsOfSecondPass(fixture.document,
                                    [&](uint32_t offset) { fixture.formatter->ColumnTexts(image, offset, cells); }),
            0u);
  EXPECT_EQ(cells[4].substr(0, 20), "a_session_cookie_19=");

  const CodePageDecoder decoder("1252");
  const RecordSource source{*fixture.formatter, *fixture.context, image, decoder, false};
  std::vector<FieldValue> values;
  EXPECT_EQ(AllocationsOfSecondPass(fixture.document,
                                    [&](uint32_t offset) { CookieFields().read(source, offset, values); }),
            0u);
  EXPECT_EQ(std::get<std::string>(values[2].value), "a_session_cookie_19");
}

}  // namespace
}  // namespace kemx
