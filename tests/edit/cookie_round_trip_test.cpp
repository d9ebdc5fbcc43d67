// A cookie document saved and loaded again keeps every row: each cookie
// under its own domain and path, with its own expiry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "edit/save_document.h"
#include "support/cookie_builder.h"
#include "support/edit_documents.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Bytes;
using test::operator+;
using test::Cookie;
using test::CookieFields;
using test::CookieHeaderBytes;
using test::DomainHeader;
using test::PathHeader;
using test::Raw;

inline constexpr int kCookieColumns = 10;

// The document saved to a new COOKIES4.DAT and loaded from it.
test::EditFixture SavedAndReloaded(test::EditFixture& fixture) {
  test::TempDir dir;
  const std::filesystem::path target = dir.Path() / "COOKIES4.DAT";
  NoProgress progress;
  const SaveRequest request{target, "COOKIES4.DAT", FileOrderKeyOf(DocKind::Co), 1};
  const SaveResult saved = SaveDocument(fixture.document, request, *fixture.formatter, progress);
  const Messages messages = saved.AllMessages();
  EXPECT_TRUE(saved.saved.Ok()) << (messages.empty() ? "" : messages.front());
  const std::string text = test::ReadFileText(target);
  return test::LoadForEdit(DocKind::Co, Bytes(text.begin(), text.end()));
}

std::vector<std::vector<std::string>> Rows(const test::EditFixture& fixture) {
  std::vector<std::vector<std::string>> rows(fixture.document.recordCount);
  for (int column = 1; column <= kCookieColumns; ++column) {
    const std::vector<std::string> cells = test::ColumnOfRows(fixture, column);
    for (size_t row = 0; row < cells.size(); ++row) rows[row].push_back(cells[row]);
  }
  return rows;
}

Bytes Named(std::string_view name) { return Cookie(CookieFields(name, "v", 2000000000, 1000)); }

struct NestingCase {
  const char* name;
  Bytes file;
};

void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.name; }

class CookieNesting : public testing::TestWithParam<NestingCase> {};

TEST_P(CookieNesting, EveryCookieComesBackUnderItsOwnDomainAndPath) {
  test::EditFixture fixture = test::LoadForEdit(DocKind::Co, GetParam().file);
  ASSERT_GT(fixture.document.recordCount, 0u);
  const test::EditFixture again = SavedAndReloaded(fixture);
  EXPECT_EQ(Rows(again), Rows(fixture));
}

// example.com as the browser begins it; each case adds what follows.
const Bytes kExample = CookieHeaderBytes() + DomainHeader("com") + Raw({0x85}) + DomainHeader("example");

INSTANTIATE_TEST_SUITE_P(
    Structures, CookieNesting,
    testing::Values(
        NestingCase{"DomainCookieAfterOneOfItsPaths",
                    kExample + PathHeader("dir") + Named("deep") + Raw({0x85}) + Named("root") +
                        Raw({0x85, 0x84, 0x84, 0x84})},
        NestingCase{"SiblingPathAfterADeeperOne",
                    kExample + PathHeader("cgi-bin") + PathHeader("search") + Named("s") + Raw({0x85}) + Named("c") +
                        PathHeader("news") + Named("n") + Raw({0x85, 0x85, 0x85, 0x84, 0x84, 0x84})},
        NestingCase{"SiblingPathRightAfterADeeperOne",
                    kExample + PathHeader("a") + PathHeader("b") + PathHeader("c") + Named("abc") +
                        Raw({0x85, 0x85}) + PathHeader("d") + Named("ad") + Raw({0x85, 0x85, 0x85, 0x84, 0x84, 0x84})},
        NestingCase{"SubDomainAfterItsParentsPath",
                    kExample + Named("root") + PathHeader("p") + Named("p") + Raw({0x85, 0x85}) + DomainHeader("www") +
                        Named("w") + Raw({0x85, 0x84, 0x84, 0x84, 0x84})},
        NestingCase{"DomainHeaderInsideAPath",
                    kExample + PathHeader("p") + DomainHeader("sub") + Named("inner") + Raw({0x84}) + Named("outer") +
                        Raw({0x85, 0x85, 0x84, 0x84, 0x84})},
        NestingCase{"DomainWithoutCookiesBetweenTwoOthers",
                    kExample + Named("e") + Raw({0x85, 0x84, 0x84}) + DomainHeader("net") + Raw({0x85}) +
                        DomainHeader("empty") + Raw({0x85, 0x84, 0x84}) + DomainHeader("org") + Named("o") +
                        Raw({0x85, 0x84, 0x84})},
        // Found by fuzzing: the records ended less than 20 bytes after the first.
        NestingCase{"TwoEmptyCookiesAtTheTopLevel", CookieHeaderBytes() + Raw({0x03, 0x00, 0x00, 0x03, 0x00, 0x00})},
        // Found by fuzzing: the second empty domain merged into the first.
        NestingCase{"TwoEqualDomainsWithoutCookies",
                    CookieHeaderBytes() + Raw({0x01, 0x00, 0x01, 0x1E, 0x84, 0x01, 0x00, 0x01, 0x1E, 0x84})},
        // Found by fuzzing: a path closed with 0x85 after its domain's 0x84 gave an empty record.
        NestingCase{"ADomainInsideAPathEndsTheFile",
                    CookieHeaderBytes() + Raw({0x02, 0x00, 0x01, 0x1D, 0x01, 0x00, 0x01, 0x1E, 0x84})},
        NestingCase{"ADomainInsideAPathBeforeAnotherDomain",
                    CookieHeaderBytes() + PathHeader("p") + DomainHeader("d") + Named("c") + Raw({0x84, 0x84}) +
                        DomainHeader("org") + Named("o") + Raw({0x85, 0x84, 0x84})},
        // Found by fuzzing: an empty record of open headers only vanished into the one before.
        NestingCase{"AnEmptyRecordOfAnOuterLevel",
                    CookieHeaderBytes() + Raw({0x01, 0x00, 0x06, 0x1E, 0x00, 0x02, 0x00, 0x01, 0x6F, 0x85, 0x01, 0x00,
                                               0x08, 0x1E, 0x05, 0x79, 0x84, 0x85, 0x84, 0x85, 0x84, 0x84, 0x85, 0x84})},
        NestingCase{"AnEmptyDomainAfterItsEmptySubDomain",
                    kExample + DomainHeader("www") + Raw({0x84, 0x85, 0x84, 0x84, 0x84})},
        // Found by fuzzing: two instances of one domain became one, and the
        // zero expiry of the first cookie took the second's.
        NestingCase{"AZeroExpiryAndAnotherUnderTwinDomains",
                    kExample + Cookie(CookieFields("zero", "1", 0)) + Raw({0x85, 0x84}) + DomainHeader("example") +
                        Named("later") + Raw({0x85, 0x84, 0x84, 0x84})},
        NestingCase{"APathWithoutCookiesBeforeItsTwin",
                    kExample + PathHeader("p") + Raw({0x85}) + PathHeader("p") + Named("c") +
                        Raw({0x85, 0x85, 0x84, 0x84, 0x84})}),
    [](const testing::TestParamInfo<NestingCase>& info) { return std::string(info.param.name); });

// Found by fuzzing: three domain labels and sixteen path components, so
// that twenty end markers close the last record.
TEST(CookieRoundTrip, ALastRecordClosedByTwentyMarkersIsSaved) {
  test::EditFixture fixture =
      test::LoadForEdit(DocKind::Co, test::ToBytes("...m\tTRUE\t////////////////\t\t\t3\t3"), "cookies.txt");
  ASSERT_EQ(fixture.document.recordCount, 1u);
  const test::EditFixture again = SavedAndReloaded(fixture);
  EXPECT_EQ(Rows(again), Rows(fixture));
}

// Found by fuzzing: 31 levels, the most an import takes, of which three
// are domains with their 0x85 marks.
TEST(CookieRoundTrip, AnImportOfThirtyOneLevelsLoadsAgain) {
  const std::string line = "a..\tTRUE\tn" + std::string(27, '/') + "\t\t\tE\t4";
  test::EditFixture fixture = test::LoadForEdit(DocKind::Co, test::ToBytes(line), "cookies.txt");
  ASSERT_EQ(fixture.document.recordCount, 1u);
  const test::EditFixture again = SavedAndReloaded(fixture);
  EXPECT_EQ(Rows(again), Rows(fixture));
}

TEST(CookieRoundTrip, AnImportedSessionCookieKeepsItsEmptyExpiry) {
  const std::string text =
      "a.com\tTRUE\t/\tFALSE\t1000000000\tfirst\t1\n"
      "a.com\tTRUE\t/\tFALSE\t0\tsession\t2\n"
      "a.com\tTRUE\t/\tFALSE\t1100000000\tlast\t3\n";
  test::EditFixture fixture = test::LoadForEdit(DocKind::Co, test::ToBytes(text), "cookies.txt");
  ASSERT_EQ(test::ColumnOfRows(fixture, 5), (std::vector<std::string>{"first=1", "session=2", "last=3"}));
  const std::vector<std::string> expiries = test::ColumnOfRows(fixture, 1);
  EXPECT_NE(expiries[0], "");
  EXPECT_EQ(expiries[1], "");
  EXPECT_NE(expiries[2], "");
  const test::EditFixture again = SavedAndReloaded(fixture);
  EXPECT_EQ(test::ColumnOfRows(again, 1), expiries);
}

}  // namespace
}  // namespace kemx
