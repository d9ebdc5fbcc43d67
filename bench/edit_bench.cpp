// The editing operations on large documents, each next to a reference taken
// in the same run: pasting against loading and indexing the result, deleting
// against loading the document, saving against copying the saved file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "formats/cookies/cookie_loader.h"
#include "formats/format_context.h"
#include "formats/row_formatters.h"
#include "formats/tagged_record.h"
#include "formats/global_history/global_history_loader.h"
#include "formats/record_file_loader.h"
#include "formats/visited_links/visited_links_loader.h"
#include "edit/clipboard_block.h"
#include "edit/delete_records.h"
#include "edit/edit_history.h"
#include "edit/paste_records.h"
#include "edit/save_document.h"
#include "document/record_index_builder.h"
#include "document/sort_records.h"
#include "shell/byte_writer.h"
#include "shell/file_helpers.h"

namespace {

using kemx::DocKind;

// A paste puts as many records into a window as it holds: 100,000 unless a
// benchmark's second argument gives the thousands.
constexpr int kPasteThousands = 100;
// An even number, so that selecting every other record takes exactly half of them, 250,000.
constexpr int kLargeRecords = 500000;
constexpr uint32_t kBaseTime = 1000000000;

// ---- documents as a list window holds them ----

struct Window {
  // Held by pointer so that moving a Window leaves the context at its address. It is declared
  // before the formatter because members are destroyed in reverse order, and the formatter has to
  // go first.
  std::unique_ptr<kemx::FormatContext> context;  // the formatter refers to it
  std::unique_ptr<kemx::RowFormatter> formatter;
  // The benchmarks edit copies of this document, so that a window can serve many iterations and
  // several benchmarks.
  kemx::ListDocument document;
};

// The loader's checks and the index on bytes already in memory.
std::optional<kemx::ListDocument> LoadAndIndex(DocKind kind, std::vector<uint8_t> bytes,
                                               const kemx::RowFormatter& formatter) {
  const kemx::NormalizedTimeZone utc{};
  // Cookies are converted from a view of the bytes into a new image. The other two kinds give
  // their buffer away with the move, and the flag tells global history from visited links.
  kemx::LoadResult loaded =
      kind == DocKind::Co
          ? kemx::ConvertCookies(kemx::ByteSpan(bytes.data(), bytes.size()), "COOKIES4.DAT", utc)
          : kemx::CheckVisitedOrHistory(std::move(bytes), kind == DocKind::GH, "FILE", "/FILE", 0);
  if (!loaded) return std::nullopt;
  kemx::ListDocument document;
  document.kind = kind;
  document.image = std::move(loaded->document.image);
  document.size = loaded->document.size;
  document.recordCount = loaded->document.count;
  // The image, size and count have to be in place by now, since the index is built by walking the
  // document's own image.
  std::optional<kemx::RecordIndex> index =
      kemx::BuildRecordIndex(kind, document.Image(), document.size, document.recordCount, formatter);
  if (!index) return std::nullopt;
  document.index = std::move(*index);
  return document;
}

// Bytes that do not load or index leave the window with its formatter and a default document.
// Nothing is reported here; the callers compare record counts instead.
Window OpenWindow(DocKind kind, std::vector<uint8_t> bytes) {
  Window window;
  window.context = std::make_unique<kemx::FormatContext>();
  // The context must exist before this call, because the formatter keeps a reference to it.
  window.formatter = kemx::MakeRowFormatter(kind, *window.context);
  if (std::optional<kemx::ListDocument> document = LoadAndIndex(kind, std::move(bytes), *window.formatter))
    window.document = std::move(*document);
  return window;
}

// The bytes of the file the document would be saved as, in data order.
std::vector<uint8_t> DataBytes(const kemx::ListDocument& document) {
  // The index has one entry more than there are records, and that last entry holds the end of the
  // data: with three records it is index[3]. The mask drops the flag bits that share the entry
  // with the offset.
  const uint32_t end = document.index[document.recordCount] & kemx::OffsetMask;
  return std::vector<uint8_t>(document.image.begin(), document.image.begin() + end);
}

// ---- visited links and global history ----

std::string Url(int serial) {
  return "http://www" + std::to_string(serial % 1000) + ".example.co.jp/archive/" + std::to_string(serial) + ".html";
}

// Rises by 37 with each serial, so serial 2 gives 1000000074. The largest serial in use, 799,999
// in the paste of 400,000 records, gives 1029599963 and stays within 32 bits.
uint32_t VisitTime(int serial) { return kBaseTime + static_cast<uint32_t>(serial) * 37; }

std::vector<uint8_t> VisitedLinksFile(int records) {
  std::vector<uint8_t> bytes(kemx::kVisitedLinksHeader.begin(), kemx::kVisitedLinksHeader.end());
  kemx::ByteWriter writer(bytes);
  for (int i = 0; i < records; ++i) {
    const std::string url = Url(i);
    // The 10 bytes besides the URL are the three-byte head of the URL item and the seven bytes of
    // the time item, 3 of head and 4 of data.
    writer.U8(0x02).U16Be(static_cast<uint16_t>(url.size() + 10)).U8(0x03).U16Be(static_cast<uint16_t>(url.size()));
    writer.Text(url).U8(0x04).U16Be(4).U32Be(VisitTime(i));
  }
  return bytes;
}

std::vector<uint8_t> HistoryFile(int records) {
  std::string text;
  // A record with a six-digit serial takes 101 bytes, so the text is built without growing its
  // buffer again.
  text.reserve(size_t(records) * 110);
  for (int i = 0; i < records; ++i)
    text += "Page " + std::to_string(i) + " about travel, books and music\n" + Url(i) + "\n" +
            std::to_string(VisitTime(i)) + "\n";
  return std::vector<uint8_t>(text.begin(), text.end());
}

// One "CF_KMXVLCAGH" record: title and URL with big-endian lengths, the time little-endian.
std::string Page(std::string_view title, std::string_view url, uint32_t time) {
  std::vector<uint8_t> bytes;
  kemx::ByteWriter(bytes)
      .U16Be(static_cast<uint16_t>(title.size()))
      .Text(title)
      .U16Be(static_cast<uint16_t>(url.size()))
      .Text(url)
      .U32Le(time);
  return std::string(bytes.begin(), bytes.end());
}

// `records` pages for a window of as many, `newPercent` of them with URLs the
// window does not hold; the others name held records with a later time. For
// global history every other held one is pasted without its ".html", a prefix
// of the held URL.
std::string PastedPages(int records, int newPercent, bool prefixes) {
  std::vector<std::string> pages;
  pages.reserve(records);
  // Turns the share into a step: 50 gives 2, so every other page is new, and 100 gives 1. The
  // division is whole, so only divisors of 100 are met exactly. 0 means no new pages and has to be
  // tested before the remainder below, which would divide by zero.
  const int newEvery = newPercent == 0 ? 0 : 100 / newPercent;
  for (int j = 0; j < records; ++j) {
    if (newEvery != 0 && j % newEvery == 0) {
      // The window holds the serials from 0 to records - 1, so adding `records` gives a URL it
      // cannot hold.
      const int serial = records + j;
      pages.push_back(Page("Pasted page " + std::to_string(serial), Url(serial), VisitTime(serial)));
      continue;
    }
    std::string url = Url(j);
    // At 50 percent the even pages are new, so j % 4 == 1 picks half of the odd, held ones.
    // Cutting five characters removes ".html". A shortened URL can begin several held ones: that
    // of serial 1 ends in "archive/1" and is also the start of the URL of serial 1001.
    if (prefixes && j % 4 == 1) url.resize(url.size() - 5);
    // Adding 1000 makes the page later than the held record of the same serial.
    pages.push_back(Page("", url, VisitTime(j) + 1000));
  }
  return kemx::BuildClipboardBlock(pages);
}

// Everything that one paste benchmark and its references share. The result is worked out once
// beforehand, so that each of them can be checked against the same record count.
struct PasteCase {
  Window window;
  std::string block;
  std::vector<uint8_t> resultBytes;  // the document after the paste, as its file
  uint32_t resultRecords = 0;
  std::filesystem::path resultFile;  // the same bytes on disk

  PasteCase() = default;
  // The destructor below suppresses the implicit move, which the return from MakePasteCase and the
  // map need. Declaring it also rules out copies, two of which would delete the same file.
  PasteCase(PasteCase&&) = default;
  ~PasteCase() {
    if (!resultFile.empty()) std::filesystem::remove(resultFile);
  }
};

// Writes the bytes and hands the path to the caller, who has to delete the file. `name` must
// differ between cases, since the process id only keeps separate runs apart.
std::filesystem::path WriteTemporaryFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kemx-edit-bench-" + std::to_string(getpid()) + "-" + name);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return path;
}

// Changes `document` in place, so callers pass a copy. The file-order key follows from the
// document's kind; `sortKey` names the order the window is in, with 0 for file order.
kemx::PasteResult Paste(kemx::ListDocument& document, const std::string& block, const kemx::RowFormatter& formatter,
                        kemx::SortKey sortKey = 0) {
  kemx::NoProgress progress;
  kemx::EditOrder order;
  order.fileOrderKey = kemx::FileOrderKeyOf(document.kind);
  order.sortKey = sortKey;
  return kemx::PasteRecords(document, kemx::ByteSpan(reinterpret_cast<const uint8_t*>(block.data()), block.size()),
                            order, formatter, progress);
}

// A paste benchmark's arguments: the share of new records, in percent, and
// the thousands of records in the window and in the block.
struct PasteArguments {
  int newPercent = 0;
  int thousands = 0;

  // Reads two arguments, so a benchmark that uses it must be registered with both: {50, 100} means
  // half new pages and 100,000 records.
  explicit PasteArguments(const benchmark::State& state)
      : newPercent(static_cast<int>(state.range(0))), thousands(static_cast<int>(state.range(1))) {}
  auto Key() const { return std::pair{newPercent, thousands}; }
};

// Pastes once, untimed, into a copy of the window, and keeps what came out as bytes, as a count
// and as a file. The window itself stays as it was before the paste, ready to be copied by the
// timed runs.
PasteCase MakePasteCase(DocKind kind, const PasteArguments& arguments) {
  const int records = arguments.thousands * 1000;
  PasteCase paste;
  paste.window = OpenWindow(kind, kind == DocKind::VL ? VisitedLinksFile(records) : HistoryFile(records));
  // Shortened URLs are made for global history only, since the prefix rule is what they exercise.
  paste.block = PastedPages(records, arguments.newPercent, kind == DocKind::GH);
  kemx::ListDocument result = paste.window.document;
  Paste(result, paste.block, *paste.window.formatter);
  paste.resultBytes = DataBytes(result);
  paste.resultRecords = result.recordCount;
  // Kind, share and thousands are also the key of the case map, so no two cases write the same
  // file.
  paste.resultFile = WriteTemporaryFile(std::to_string(static_cast<int>(kind)) + "-" +
                                            std::to_string(arguments.newPercent) + "-" +
                                            std::to_string(arguments.thousands),
                                        paste.resultBytes);
  return paste;
}

// Makes a case on first use and keeps it until the program ends, so that the paste and its
// references work on the same result. The returned reference stays valid when later cases are
// added, because a std::map does not move its elements. There is no lock, so the callers must run
// on one thread.
const PasteCase& PasteCaseFor(DocKind kind, const benchmark::State& state) {
  static std::map<std::pair<DocKind, std::pair<int, int>>, PasteCase> cases;
  const PasteArguments arguments(state);
  const std::pair key{kind, arguments.Key()};
  auto found = cases.find(key);
  if (found == cases.end()) found = cases.emplace(key, MakePasteCase(kind, arguments)).first;
  return found->second;
}

void RunPaste(benchmark::State& state, DocKind kind) {
  const PasteCase& paste = PasteCaseFor(kind, state);
  uint32_t records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The paste changes the document, so each iteration starts from a new copy, made while the
    // clock is stopped.
    kemx::ListDocument document = paste.window.document;
    state.ResumeTiming();
    benchmark::DoNotOptimize(Paste(document, paste.block, *paste.window.formatter).changed);
    records = document.recordCount;
    state.PauseTiming();
    document = {};  // freeing the copy is not part of the paste
    state.ResumeTiming();
  }
  // The same block pasted into the same window must give the count found when the case was made;
  // anything else means that the time is for different work.
  if (records != paste.resultRecords) state.SkipWithError("the paste gave another result");
  state.counters["records"] = records;
}

// Times the load and the indexing of bytes in memory. The copying beforehand and the freeing
// afterwards run with the clock stopped.
void RunLoadReference(benchmark::State& state, DocKind kind, const std::vector<uint8_t>& bytes,
                      uint32_t expectedRecords) {
  const kemx::FormatContext context;
  const std::unique_ptr<kemx::RowFormatter> formatter = kemx::MakeRowFormatter(kind, context);
  uint32_t records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Room for the terminating zero, as a file read gets it.
    std::vector<uint8_t> copy;
    copy.reserve(bytes.size() + 1);
    copy.assign(bytes.begin(), bytes.end());
    state.ResumeTiming();
    // The copy is moved in, so that no second copy of the bytes is timed.
    std::optional<kemx::ListDocument> document = LoadAndIndex(kind, std::move(copy), *formatter);
    // A failed load counts as 0 records, which the comparison after the loop then reports.
    records = document ? document->recordCount : 0;
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  if (records != expectedRecords) state.SkipWithError("the reference loaded another document");
  state.counters["records"] = records;
}

// Loading from a file that the page cache holds, as opening the result would.
void RunLoadFileReference(benchmark::State& state, DocKind kind, const std::filesystem::path& path,
                          uint32_t expectedRecords) {
  const kemx::FormatContext context;
  const std::unique_ptr<kemx::RowFormatter> formatter = kemx::MakeRowFormatter(kind, context);
  uint32_t records = 0;
  for (auto _ : state) {
    // Picks the loader once for each pass. It tells only global history from everything else, so
    // callers may pass just that kind or visited links.
    kemx::LoadResult loaded = (kind == DocKind::GH ? kemx::LoadGlobalHistory : kemx::LoadVisitedLinks)(path, "FILE");
    std::optional<kemx::RecordIndex> index =
        kemx::BuildRecordIndex(kind, loaded->document.image, loaded->document.size, loaded->document.count, *formatter);
    // One less than the size, since the last entry marks the end of the data and is no record.
    records = index ? static_cast<uint32_t>(index->size() - 1) : 0;
    benchmark::DoNotOptimize(index->data());
  }
  if (records != expectedRecords) state.SkipWithError("the reference loaded another document");
  state.counters["records"] = records;
}

void VisitedLinksPasteSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({50, kPasteThousands})->Args({100, kPasteThousands});
}

// The cost of the prefix rule must grow as n log n: four times the records
// take about four times as long.
void GlobalHistoryPasteSizes(benchmark::internal::Benchmark* benchmark) {
  // At 100 percent PastedPages makes no shortened URL, so pasted prefixes occur only in the first
  // of these cases.
  benchmark->Args({50, kPasteThousands})->Args({100, kPasteThousands})->Args({100, 4 * kPasteThousands});
}

void BM_EditPasteVisitedLinks(benchmark::State& state) { RunPaste(state, DocKind::VL); }
BENCHMARK(BM_EditPasteVisitedLinks)->Apply(VisitedLinksPasteSizes)->Unit(benchmark::kMillisecond);

// Takes the same arguments as the paste, so PasteCaseFor returns the same case and the two times
// can be set side by side.
void BM_EditPasteVisitedLinksLoadReference(benchmark::State& state) {
  const PasteCase& paste = PasteCaseFor(DocKind::VL, state);
  RunLoadReference(state, DocKind::VL, paste.resultBytes, paste.resultRecords);
}
BENCHMARK(BM_EditPasteVisitedLinksLoadReference)->Apply(VisitedLinksPasteSizes)->Unit(benchmark::kMillisecond);

// Unlike the reference from memory, this one includes reading the file, and the freeing of image
// and index is timed as well.
void BM_EditPasteVisitedLinksLoadFileReference(benchmark::State& state) {
  const PasteCase& paste = PasteCaseFor(DocKind::VL, state);
  RunLoadFileReference(state, DocKind::VL, paste.resultFile, paste.resultRecords);
}
BENCHMARK(BM_EditPasteVisitedLinksLoadFileReference)->Apply(VisitedLinksPasteSizes)->Unit(benchmark::kMillisecond);

// The kind passed here also decides the form of the input: a text file for the window and a block
// with shortened URLs.
void BM_EditPasteGlobalHistory(benchmark::State& state) { RunPaste(state, DocKind::GH); }
BENCHMARK(BM_EditPasteGlobalHistory)->Apply(GlobalHistoryPasteSizes)->Unit(benchmark::kMillisecond);

void BM_EditPasteGlobalHistoryLoadReference(benchmark::State& state) {
  const PasteCase& paste = PasteCaseFor(DocKind::GH, state);
  RunLoadReference(state, DocKind::GH, paste.resultBytes, paste.resultRecords);
}
BENCHMARK(BM_EditPasteGlobalHistoryLoadReference)->Apply(GlobalHistoryPasteSizes)->Unit(benchmark::kMillisecond);

void BM_EditPasteGlobalHistoryLoadFileReference(benchmark::State& state) {
  const PasteCase& paste = PasteCaseFor(DocKind::GH, state);
  RunLoadFileReference(state, DocKind::GH, paste.resultFile, paste.resultRecords);
}
BENCHMARK(BM_EditPasteGlobalHistoryLoadFileReference)->Apply(GlobalHistoryPasteSizes)->Unit(benchmark::kMillisecond);

// ---- cookies ----

void AppendItem(kemx::ByteWriter& writer, uint8_t tag, std::string_view data) {
  writer.U8(tag).U16Be(static_cast<uint16_t>(data.size())).Text(data);
}

void AppendHeader(std::vector<uint8_t>& file, uint8_t tag, uint8_t nameTag, std::string_view name) {
  kemx::ByteWriter writer(file);
  // The 3 is the tag and two length bytes of the item inside: for "com" the header's length is 6.
  // Knowing it beforehand allows writing straight into the file without a buffer.
  writer.U8(tag).U16Be(static_cast<uint16_t>(3 + name.size()));
  AppendItem(writer, nameTag, name);
}

// `lastUse` goes into the value as well as into field 0x13, so a newer copy of a cookie differs in
// both. Field 0x12 is the same for all of them.
void AppendCookie(std::vector<uint8_t>& file, const std::string& name, uint32_t lastUse) {
  std::vector<uint8_t> fields;
  kemx::ByteWriter writer(fields);
  AppendItem(writer, 0x10, name);
  AppendItem(writer, 0x11, "a8f3c2d9e1b74f6a9c0d2e4f6a8b0c1d" + std::to_string(lastUse));
  writer.U8(0x12).U16Be(4).U32Be(2000000000);
  writer.U8(0x13).U16Be(4).U32Be(lastUse);
  kemx::ByteWriter(file).U8(0x03).U16Be(static_cast<uint16_t>(fields.size())).Bytes(fields);
}

// Sites under "com", each with cookies of its own (`ownCookies`) and under two
// paths (`pathCookies` each), named by `names(site, location, i)`.
template <typename Names>
void AppendSites(std::vector<uint8_t>& file, int firstSite, int sites, int ownCookies, int pathCookies,
                 uint32_t lastUse, Names names) {
  for (int site = firstSite; site < firstSite + sites; ++site) {
    // "com" is opened and closed again for each site, so one file holds the same domain many times
    // and the sites can be appended in separate calls.
    AppendHeader(file, 0x01, 0x1E, "com");
    file.push_back(0x85);
    AppendHeader(file, 0x01, 0x1E, "site" + std::to_string(site));
    for (int i = 0; i < ownCookies; ++i) AppendCookie(file, names(site, 0, i), lastUse);
    // Location 0 stands for the site's own cookies, 1 for "shop" and 2 for "account". It reaches
    // the naming function so that names differ between them.
    for (int location : {1, 2}) {
      AppendHeader(file, 0x02, 0x1D, location == 1 ? "shop" : "account");
      for (int i = 0; i < pathCookies; ++i) AppendCookie(file, names(site, location, i), lastUse);
      file.push_back(0x85);
    }
    // 0x85 ends the site's own level after its paths, and the two 0x84 close the site and "com".
    file.insert(file.end(), {0x85, 0x84, 0x84});
  }
}

std::vector<uint8_t> CookieFileStart() {
  return std::vector<uint8_t>(kemx::kCookieFileHeader.begin(), kemx::kCookieFileHeader.end());
}

// The same three numbers give the same name, and that is how a pasted cookie comes to name a held
// one. "session_3_1_0" is the first cookie under "shop" of site 3.
std::string HeldName(int site, int location, int i) {
  return "session_" + std::to_string(site) + "_" + std::to_string(location) + "_" + std::to_string(i);
}

constexpr int kCookieSites = 50;  // 50 sites x (4 + 3 + 3) cookies: 500 cookies

// All held cookies get the last use 1600000000, below the times in PastedCookies, so the pasted
// copies are the newer ones.
std::vector<uint8_t> HeldCookies() {
  std::vector<uint8_t> file = CookieFileStart();
  AppendSites(file, 0, kCookieSites, 4, 3, 1600000000, HeldName);
  return file;
}

// Six newer copies of every held cookie (3,000 replacements), then 360 new
// cookies.
std::vector<uint8_t> PastedCookies() {
  std::vector<uint8_t> file = CookieFileStart();
  // Each pass repeats the 500 held cookies with a last use one higher, 1600000001 up to
  // 1600000006, so that later copies also replace earlier pasted ones.
  for (uint32_t pass = 1; pass <= 6; ++pass) AppendSites(file, 0, kCookieSites, 4, 3, 1600000000 + pass, HeldName);
  // 50 sites with 2 + 2 + 2 cookies make 300 new ones. The "new_" prefix keeps them from matching,
  // though their sites and paths are already held.
  AppendSites(file, 0, kCookieSites, 2, 2, 1700000000, [](int site, int location, int i) {
    return "new_" + HeldName(site, location, i);
  });
  // Another 60 cookies for sites 50 to 59. The window holds only sites 0 to 49, so HeldName cannot
  // repeat a held cookie here.
  AppendSites(file, kCookieSites, 10, 2, 2, 1700000000, HeldName);
  return file;
}

struct CookieCase {
  Window window;
  std::string block;
  std::vector<uint8_t> pastedFile;  // the pasted cookies as a COOKIES4.DAT
  uint32_t pastedRecords = 0;
  std::vector<uint8_t> savedResult;  // the pasted document written as COOKIES4.DAT
  uint32_t resultRecords = 0;
};

// Prepares the whole case on the first call: the window, the clipboard block, the expected count
// and the saved result. The pasted cookies are first opened as a document of their own, because
// the clipboard form of a record is taken from a loaded image.
const CookieCase& Cookies() {
  static const CookieCase cookies = [] {
    CookieCase made;
    made.window = OpenWindow(DocKind::Co, HeldCookies());
    made.pastedFile = PastedCookies();
    const Window pasted = OpenWindow(DocKind::Co, made.pastedFile);
    std::vector<std::string> forms;
    // The block follows the rows of the pasted document. The mask leaves the record's offset, and
    // a row without a clipboard form adds an empty one, so rows and forms keep the same count.
    for (uint32_t row = 0; row < pasted.document.recordCount; ++row)
      forms.push_back(
          pasted.formatter->ClipboardForm(pasted.document.Image(), pasted.document.index[row] & kemx::OffsetMask)
              .value_or(""));
    made.block = kemx::BuildClipboardBlock(forms);
    made.pastedRecords = pasted.document.recordCount;

    // The paste goes into a copy, since the window has to stay unpasted for the timed runs.
    kemx::ListDocument result = made.window.document;
    Paste(result, made.block, *made.window.formatter);
    made.resultRecords = result.recordCount;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kemx-edit-bench-cookies-" + std::to_string(getpid()));
    kemx::NoProgress progress;
    const bool saved = kemx::SaveDocument(result, {path, "COOKIES4.DAT", kemx::FileOrderKeyOf(DocKind::Co), 1},
                                          *made.window.formatter, progress)
                           .saved.Ok();
    // Both conditions matter: the read runs even after a failed save, and its bytes count only if
    // the save went well. Otherwise `savedResult` stays empty.
    if (kemx::WholeFileResult read = kemx::ReadWholeFile(path, "COOKIES4.DAT"); saved && read.file) {
      made.savedResult = std::move(read.file->bytes);
      made.savedResult.pop_back();  // the terminating zero
    }
    // Also runs after a failed save; removing a file that does not exist is not an error.
    std::filesystem::remove(path);
    return made;
  }();
  return cookies;
}

void BM_EditPasteCookies(benchmark::State& state) {
  const CookieCase& cookies = Cookies();
  // Sorted by expiry the window has to go to file order and back; 0 is file order.
  const kemx::SortKey sortKey = static_cast<kemx::SortKey>(state.range(0));
  // Only reported as a counter here, next to the held and the pasted count, and not compared with
  // the prepared result.
  uint32_t records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kemx::ListDocument document = cookies.window.document;
    state.ResumeTiming();
    benchmark::DoNotOptimize(Paste(document, cookies.block, *cookies.window.formatter, sortKey).changed);
    records = document.recordCount;
  }
  state.counters["held"] = cookies.window.document.recordCount;
  state.counters["pasted"] = cookies.pastedRecords;
  state.counters["records"] = records;
}
BENCHMARK(BM_EditPasteCookies)
    ->Arg(0)
    ->Arg(kemx::FileOrderKeyOf(DocKind::Co) + 1)
    ->Unit(benchmark::kMillisecond);

// Uses the bytes of a real save, so the reference loads the pasted document exactly as a user
// would find it in the file.
void BM_EditPasteCookiesLoadReference(benchmark::State& state) {
  const CookieCase& cookies = Cookies();
  RunLoadReference(state, DocKind::Co, cookies.savedResult, cookies.resultRecords);
}
BENCHMARK(BM_EditPasteCookiesLoadReference)->Unit(benchmark::kMillisecond);

// Loading the pasted cookies themselves, as a file of their own.
void BM_EditPasteCookiesLoadPastedReference(benchmark::State& state) {
  // Measures the block's own records without the merge, which tells how much of the paste goes
  // beyond reading what is pasted.
  const CookieCase& cookies = Cookies();
  RunLoadReference(state, DocKind::Co, cookies.pastedFile, cookies.pastedRecords);
}
BENCHMARK(BM_EditPasteCookiesLoadPastedReference)->Unit(benchmark::kMillisecond);

// ---- deleting ----

struct LargeHistory {
  // Must be declared before the window, whose initializer copies these bytes: members are
  // initialized in the order of their declarations. The bytes are kept for the load reference.
  std::vector<uint8_t> bytes;
  Window window;  // every other record selected
  std::filesystem::path path;

  LargeHistory() : bytes(HistoryFile(kLargeRecords)), window(OpenWindow(DocKind::GH, bytes)) {
    // Rows 0, 2, 4 and so on are selected, 250,000 in all. The mark is a bit in the index entry
    // beside the offset, so copying the index copies the selection too.
    for (uint32_t row = 0; row < window.document.recordCount; row += 2) window.document.index[row] |= kemx::SelectedBit;
    path = std::filesystem::temp_directory_path() / ("kemx-edit-bench-GLOBAL-" + std::to_string(getpid()) + ".DAT");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  ~LargeHistory() { std::filesystem::remove(path); }
};

// One history serves the deleting and the saving benchmarks. It is const, so each of them works on
// a copy and the selection stays the same for the next.
const LargeHistory& History() {
  static const LargeHistory history;
  return history;
}

void BM_EditDeleteEveryOtherHistory(benchmark::State& state) {
  const LargeHistory& history = History();
  const kemx::SortKey sortKey = static_cast<kemx::SortKey>(state.range(0));
  kemx::EditOrder order;
  order.fileOrderKey = kemx::FileOrderKeyOf(DocKind::GH);
  order.sortKey = sortKey;
  // Sorted once before the loop, since putting the window in its order is not part of the
  // deletion. The shared history keeps its file order.
  kemx::ListDocument sorted = history.window.document;
  kemx::NoProgress progress;
  // Key 0 skips the sort, as the records are in file order already.
  if (sortKey != 0 &&
      !kemx::SortRecords(sorted.index, sorted.recordCount, sorted.Image(), sortKey, *history.window.formatter, progress)) {
    state.SkipWithError("sort failed");
    return;
  }
  uint32_t records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kemx::ListDocument document = sorted;
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        kemx::DeleteSelectedRecords(document, 0, order, *history.window.formatter, progress).deleted);
    records = document.recordCount;
    state.PauseTiming();
    document = {};
    state.ResumeTiming();
  }
  // Half of the records were selected, so 250,000 must remain. This also shows whether the
  // selection survived the sort.
  if (records != kLargeRecords / 2) state.SkipWithError("the deletion kept another count");
  state.counters["records"] = records;
}
// File order, and a window sorted by title (the deletion sorts into file order and back).
BENCHMARK(BM_EditDeleteEveryOtherHistory)
    ->Arg(0)
    ->Arg(kemx::FileOrderKeyOf(DocKind::GH) + 2)
    ->Unit(benchmark::kMillisecond);

// The same deletion in file order as the window runs it: recording its step for undo.
void BM_EditDeleteEveryOtherHistoryRecorded(benchmark::State& state) {
  const LargeHistory& history = History();
  const kemx::EditOrder order{0, 0, kemx::FileOrderKeyOf(DocKind::GH)};
  kemx::NoProgress progress;
  size_t stepBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kemx::ListDocument document = history.window.document;
    state.ResumeTiming();
    // The recording has to begin before the deletion, while the document is still whole. The
    // deletion then reports each removed range, and Finish compares notes with the document as it
    // is afterwards.
    kemx::EditRecording recording(kemx::EditRecording::Kind::Delete, document, order);
    kemx::DeleteSelectedRecords(document, 0, order, *history.window.formatter, progress,
                                [&](uint32_t offset, uint32_t end) {
                                  // The image is asked for anew at each call instead of being held
                                  // from before, so that the range is read from the document's
                                  // current image.
                                  recording.Removed(document.Image(), offset, end);
                                });
    std::optional<kemx::EditStep> step = recording.Finish(document);
    state.PauseTiming();
    // Adds up what the step holds: four bytes for each index entry, the changed bytes before and
    // after, and the list of splices. It is counted while the clock is stopped.
    stepBytes = step ? step->other.index.size() * 4 + step->change.before.size() + step->change.after.size() +
                           step->change.splices.size() * sizeof(kemx::ImageSplice)
                     : 0;
    step.reset();
    document = {};
    state.ResumeTiming();
  }
  state.counters["step_MB"] = static_cast<double>(stepBytes) / 1e6;
}
BENCHMARK(BM_EditDeleteEveryOtherHistoryRecorded)->Unit(benchmark::kMillisecond);

// Undoing that deletion and redoing it: each rebuilds the image from the step.
void BM_EditUndoRedoEveryOtherHistory(benchmark::State& state) {
  const LargeHistory& history = History();
  const kemx::EditOrder order{0, 0, kemx::FileOrderKeyOf(DocKind::GH)};
  kemx::NoProgress progress;
  // One copy is enough for all iterations: an undo followed by a redo brings the document back to
  // its state after the deletion.
  kemx::ListDocument document = history.window.document;
  kemx::EditRecording recording(kemx::EditRecording::Kind::Delete, document, order);
  kemx::DeleteSelectedRecords(document, 0, order, *history.window.formatter, progress,
                              [&](uint32_t offset, uint32_t end) { recording.Removed(document.Image(), offset, end); });
  kemx::EditHistory steps;
  // The step is taken without a test, so the deletion must have changed something; the history's
  // selection of half the records sees to that.
  steps.Add(*recording.Finish(document));
  bool applied = true;
  for (auto _ : state) {
    // The call stands left of &&, so that it still runs after an earlier failure and undo and redo
    // stay in pairs.
    applied = steps.Undo(document, order, *history.window.formatter, progress).applied && applied;
    applied = steps.Redo(document, order, *history.window.formatter, progress).applied && applied;
  }
  if (!applied || document.recordCount != kLargeRecords / 2) state.SkipWithError("undo or redo failed");
}
BENCHMARK(BM_EditUndoRedoEveryOtherHistory)->Unit(benchmark::kMillisecond);

void BM_EditDeleteLoadReference(benchmark::State& state) {
  // Loads all 500,000 records, the document as it was before the deletion.
  RunLoadReference(state, DocKind::GH, History().bytes, kLargeRecords);
}
BENCHMARK(BM_EditDeleteLoadReference)->Unit(benchmark::kMillisecond);

// The same from the file, which the page cache holds.
void BM_EditDeleteLoadFileReference(benchmark::State& state) {
  const LargeHistory& history = History();
  for (auto _ : state) {
    kemx::LoadResult loaded = kemx::LoadGlobalHistory(history.path, "GLOBAL.DAT");
    std::optional<kemx::RecordIndex> index =
        kemx::BuildRecordIndex(DocKind::GH, loaded->document.image, loaded->document.size, loaded->document.count,
                               *history.window.formatter);
    // The index is what the load ends in; passing its address on keeps the compiler from dropping
    // the work.
    benchmark::DoNotOptimize(index->data());
  }
}
BENCHMARK(BM_EditDeleteLoadFileReference)->Unit(benchmark::kMillisecond);

// ---- saving ----

// Arg 0: a folder on the disk (fsync writes through); arg 1: /dev/shm, where fsync costs nothing.
std::filesystem::path SaveFolder(int64_t where) {
  return where == 0 ? std::filesystem::temp_directory_path() : std::filesystem::path("/dev/shm");
}

// RunSave and RunCopy may build the same path. They run one after the other and each deletes its
// file at the end, so neither finds the other's.
std::filesystem::path SaveTarget(int64_t where, const std::string& name) {
  return SaveFolder(where) / ("kemx-edit-bench-" + std::to_string(getpid()) + "-" + name);
}

// Opened on first use and kept, so the three benchmarks that save visited links share one window
// of 500,000 records.
const Window& LargeVisitedLinks() {
  static const Window window = OpenWindow(DocKind::VL, VisitedLinksFile(kLargeRecords));
  return window;
}

void RunSave(benchmark::State& state, const Window& window, const std::string& name) {
  const std::filesystem::path target = SaveTarget(state.range(0), name);
  // The window is shared and const, so the save gets a document of its own. It is copied once,
  // before the loop.
  kemx::ListDocument document = window.document;
  kemx::NoProgress progress;
  const kemx::SaveRequest request{target, name, kemx::FileOrderKeyOf(document.kind), 1};
  bool saved = true;
  // From the second iteration on, the save replaces the file of the one before. The call comes
  // before && so that a failed save does not stop the later ones from running.
  for (auto _ : state) saved = kemx::SaveDocument(document, request, *window.formatter, progress).saved.Ok() && saved;
  if (!saved) state.SkipWithError("the save failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(target)));
  std::filesystem::remove(target);
}

// Copies the saved file; with `flush` the copy is also fsynced, as the save's commit does.
void RunCopy(benchmark::State& state, const Window& window, const std::string& name, bool flush) {
  const std::filesystem::path source = SaveTarget(state.range(0), name);
  const std::filesystem::path copy = SaveTarget(state.range(0), name + ".copy");
  kemx::ListDocument document = window.document;
  kemx::NoProgress progress;
  // The source is made by a real save, untimed, so the copy handles exactly the bytes that the
  // save benchmark writes.
  if (!kemx::SaveDocument(document, {source, name, kemx::FileOrderKeyOf(document.kind), 1}, *window.formatter, progress)
           .saved) {
    state.SkipWithError("save failed");
    return;
  }
  for (auto _ : state) {
    // Without overwrite_existing the second iteration would throw, because the copy from the first
    // is still there.
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    if (flush) {
      // copy_file leaves no descriptor behind, so the copy is opened again. fsync acts on the file
      // and not on the descriptor, so it also flushes what copy_file wrote.
      const int descriptor = open(copy.c_str(), O_WRONLY);
      fsync(descriptor);
      close(descriptor);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(source)));
  std::filesystem::remove(source);
  std::filesystem::remove(copy);
}

// The yardstick of the history paste: loading its result from the file and
// saving it again, as the user who pasted then does (on /dev/shm, where the
// flush costs nothing, so that the disk does not hide the paste's cost).
// What a paste is measured against: loading its result, indexing it and
// saving it again.
template <typename Load>
void RunLoadSaveReference(benchmark::State& state, DocKind kind, const char* fileTitle, uint32_t resultRecords,
                          Load load) {
  // Folder 1 is /dev/shm. The suffix keeps this file apart from the one that the save benchmarks
  // write under the same title.
  const std::filesystem::path target = SaveTarget(1, std::string(fileTitle) + ".pasted");
  const kemx::FormatContext context;
  const std::unique_ptr<kemx::RowFormatter> formatter = kemx::MakeRowFormatter(kind, context);
  kemx::NoProgress progress;
  const kemx::SaveRequest request{target, fileTitle, kemx::FileOrderKeyOf(kind), 1};
  uint32_t records = 0;
  bool saved = true;
  for (auto _ : state) {
    // Loading, indexing and saving are all timed, and so is freeing the document at the end of
    // each pass.
    kemx::LoadResult loaded = load();
    kemx::ListDocument document;
    document.kind = kind;
    document.size = loaded->document.size;
    document.recordCount = loaded->document.count;
    document.image = std::move(loaded->document.image);
    // Comes after the image has been moved in, since Image() has to refer to the document's own
    // bytes.
    document.index = *kemx::BuildRecordIndex(kind, document.Image(), document.size, document.recordCount, *formatter);
    records = document.recordCount;
    saved = kemx::SaveDocument(document, request, *formatter, progress).saved.Ok() && saved;
  }
  if (!saved) state.SkipWithError("the save failed");
  if (records != resultRecords) state.SkipWithError("the reference loaded another document");
  state.counters["records"] = records;
  std::filesystem::remove(target);
}

void BM_EditPasteGlobalHistoryLoadSaveReference(benchmark::State& state) {
  const PasteCase& paste = PasteCaseFor(DocKind::GH, state);
  // The file is loaded afresh in each pass through this function. It belongs to the case and
  // outlives the benchmark.
  RunLoadSaveReference(state, DocKind::GH, "GLOBAL.DAT", paste.resultRecords,
                       [&] { return kemx::LoadGlobalHistory(paste.resultFile, "FILE"); });
}
BENCHMARK(BM_EditPasteGlobalHistoryLoadSaveReference)->Apply(GlobalHistoryPasteSizes)->Unit(benchmark::kMillisecond);

// Windows of real files' sizes and larger: `pasted` cookies, half of them
// newer copies of held ones, half new ones filed among them, into a window
// of `held`. Arguments: held, pasted.
struct ManyCookiesCase {
  Window window;
  std::string block;
  std::filesystem::path resultFile;  // the pasted document saved as COOKIES4.DAT
  uint32_t resultRecords = 0;

  // Moves are needed to put the finished case into the map. Copies are ruled out, as with
  // PasteCase, because the destructor deletes the file.
  ManyCookiesCase() = default;
  ManyCookiesCase(ManyCookiesCase&&) = default;
  ~ManyCookiesCase() {
    if (!resultFile.empty()) std::filesystem::remove(resultFile);
  }
};

// The prefix keeps these names from matching a held one, so the cookies are new though they lie in
// held sites and paths.
std::string NewName(int site, int location, int i) { return "new_" + HeldName(site, location, i); }

// Makes and keeps one case for each pair of arguments, in the manner of PasteCaseFor, but takes
// the block from cookies opened as a document and saves the result through SaveDocument.
const ManyCookiesCase& ManyCookies(const benchmark::State& state) {
  static std::map<std::pair<int64_t, int64_t>, ManyCookiesCase> cases;
  const std::pair key{state.range(0), state.range(1)};
  auto found = cases.find(key);
  if (found != cases.end()) return found->second;
  ManyCookiesCase made;
  const int heldSites = static_cast<int>(key.first / 10);  // 4 + 3 + 3 cookies a site
  // A pasted site gives ten newer copies and ten new cookies, hence 20: for 2,000 pasted it is 100
  // sites. They have to be among the held ones, 250 sites for 2,500 cookies, or the copies would
  // find nothing to replace.
  const int pastedSites = static_cast<int>(key.second / 20);
  std::vector<uint8_t> held = CookieFileStart();
  AppendSites(held, 0, heldSites, 4, 3, 1600000000, HeldName);
  made.window = OpenWindow(DocKind::Co, held);
  std::vector<uint8_t> pastedFile = CookieFileStart();
  // One above the last use of the held cookies, which is enough to make these the newer copies.
  AppendSites(pastedFile, 0, pastedSites, 4, 3, 1600000001, HeldName);
  AppendSites(pastedFile, 0, pastedSites, 4, 3, 1700000000, NewName);
  const Window pasted = OpenWindow(DocKind::Co, pastedFile);
  std::vector<std::string> forms;
  for (uint32_t row = 0; row < pasted.document.recordCount; ++row)
    forms.push_back(pasted.formatter->ClipboardForm(pasted.document.Image(), pasted.document.index[row] & kemx::OffsetMask)
                        .value_or(""));
  made.block = kemx::BuildClipboardBlock(forms);

  kemx::ListDocument result = made.window.document;
  Paste(result, made.block, *made.window.formatter);
  made.resultRecords = result.recordCount;
  made.resultFile = SaveTarget(1, "COOKIES4.DAT-" + std::to_string(key.first) + "-" + std::to_string(key.second));
  kemx::NoProgress progress;
  // A failed save clears the path. The destructor then has nothing to delete, and the load
  // reference sees that there is no file to read.
  if (!kemx::SaveDocument(result, {made.resultFile, "COOKIES4.DAT", kemx::FileOrderKeyOf(DocKind::Co), 1},
                          *made.window.formatter, progress)
           .saved)
    made.resultFile.clear();
  return cases.emplace(key, std::move(made)).first->second;
}

void ManyCookiesSizes(benchmark::internal::Benchmark* benchmark) {
  // Both pairs keep the pasted sites within the held ones: 100 of 250, and 500 of 1,000.
  benchmark->Args({2500, 2000})->Args({10000, 10000});
}

void BM_EditPasteManyCookies(benchmark::State& state) {
  const ManyCookiesCase& cookies = ManyCookies(state);
  uint32_t records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kemx::ListDocument document = cookies.window.document;
    state.ResumeTiming();
    benchmark::DoNotOptimize(Paste(document, cookies.block, *cookies.window.formatter).changed);
    records = document.recordCount;
  }
  // The prepared result came from the same block and window, so a different count would mean that
  // the timed paste did other work.
  if (records != cookies.resultRecords) state.SkipWithError("the paste gave another result");
  state.counters["records"] = records;
}
BENCHMARK(BM_EditPasteManyCookies)->Apply(ManyCookiesSizes)->Unit(benchmark::kMillisecond);

// The yardstick, as for the history paste: loading the result from its file
// and saving it again (on /dev/shm).
void BM_EditPasteManyCookiesLoadSaveReference(benchmark::State& state) {
  const ManyCookiesCase& cookies = ManyCookies(state);
  // Tested before the loop, because the loader would be given an empty path and its result is used
  // there without a check.
  if (cookies.resultFile.empty()) {
    state.SkipWithError("the result was not saved");
    return;
  }
  RunLoadSaveReference(state, DocKind::Co, "COOKIES4.DAT", cookies.resultRecords, [&] {
    return kemx::LoadCookies(cookies.resultFile, "COOKIES4.DAT", kemx::NormalizedTimeZone{});
  });
}
BENCHMARK(BM_EditPasteManyCookiesLoadSaveReference)->Apply(ManyCookiesSizes)->Unit(benchmark::kMillisecond);

void BM_EditSaveGlobalHistory(benchmark::State& state) { RunSave(state, History().window, "GLOBAL.DAT"); }
// Runs once in each folder, so that the cost of the disk shows as the difference between the two.
BENCHMARK(BM_EditSaveGlobalHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EditSaveGlobalHistoryCopyReference(benchmark::State& state) {
  RunCopy(state, History().window, "GLOBAL.DAT", false);
}
BENCHMARK(BM_EditSaveGlobalHistoryCopyReference)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EditSaveGlobalHistoryCopyFsyncReference(benchmark::State& state) {
  RunCopy(state, History().window, "GLOBAL.DAT", true);
}
// Only for the folder on the disk: in /dev/shm the flush costs nothing, and the plain copy already
// gives that figure.
BENCHMARK(BM_EditSaveGlobalHistoryCopyFsyncReference)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_EditSaveVisitedLinks(benchmark::State& state) { RunSave(state, LargeVisitedLinks(), "VLINK4.DAT"); }
BENCHMARK(BM_EditSaveVisitedLinks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Copies without a flush, which gives the cost of moving the bytes alone, the lower of the two
// copy references on a disk.
void BM_EditSaveVisitedLinksCopyReference(benchmark::State& state) {
  RunCopy(state, LargeVisitedLinks(), "VLINK4.DAT", false);
}
BENCHMARK(BM_EditSaveVisitedLinksCopyReference)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EditSaveVisitedLinksCopyFsyncReference(benchmark::State& state) {
  RunCopy(state, LargeVisitedLinks(), "VLINK4.DAT", true);
}
BENCHMARK(BM_EditSaveVisitedLinksCopyFsyncReference)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
