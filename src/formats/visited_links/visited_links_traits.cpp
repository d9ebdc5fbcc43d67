#include "formats/visited_links/visited_links_traits.h"

#include "formats/clipboard_format_names.h"
#include "formats/visited_links/visited_links_formatter.h"
#include "formats/visited_links/visited_links_headers.h"
#include "formats/visited_links/visited_links_index.h"
#include "formats/visited_links/visited_links_loader.h"
#include "shell/ascii_case.h"

namespace kemx {
namespace {

constexpr ColumnContent kText = ColumnContent::Text;
constexpr ColumnContent kTime = ColumnContent::Time;

bool IsFileName(std::string_view name) { return EqualsIgnoringAsciiCase(name, "vlink4.dat"); }

LoadResult Load(const std::filesystem::path& path, std::string_view fileTitle, const Settings&, ProgressPort&) {
  return LoadVisitedLinks(path, fileTitle);
}

std::unique_ptr<RowFormatter> MakeFormatter(const FormatContext& context, HistoryLayout) {
  return std::make_unique<VisitedLinksFormatter>(context);
}

}  // namespace

constinit const KindTraits kVisitedLinksTraits{
    DocKind::VL,
    {
        {
            "\x96" "\x4B" "\x96" "\xE2" "\x93" "\xFA",  // 訪問日
            "\x95" "\xAA" "\x97" "\xDE",  // 分類
            "\x83" "\x54" "\x83" "\x43" "\x83" "\x67",  // サイト
            "\x83" "\x41" "\x83" "\x93" "\x83" "\x4A" "\x81" "\x5B",  // アンカー
        },
        {0, kAlignRight, 0, 0},
        {kTime, kText, kText, kText},
        0x1000,
    },
    kRecordFormatName,
    IsFileName,
    kAcceptedVisitedLinksHeaders,
    Load,
    MakeFormatter,
    VisitedLinksIndex,
};

}  // namespace kemx
