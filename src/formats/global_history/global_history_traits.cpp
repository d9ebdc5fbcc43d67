#include "formats/global_history/global_history_traits.h"

#include "formats/clipboard_format_names.h"
#include "formats/global_history/global_history_formatter.h"
#include "formats/global_history/global_history_index.h"
#include "formats/global_history/global_history_loader.h"
#include "shell/ascii_case.h"

namespace kemx {
namespace {

constexpr ColumnContent kText = ColumnContent::Text;
constexpr ColumnContent kTime = ColumnContent::Time;

// GLOBAL.DAT, and global_history.dat of the later versions.
bool IsFileName(std::string_view name) {
  return EqualsIgnoringAsciiCase(name, "global.dat") || EqualsIgnoringAsciiCase(name, "global_history.dat");
}

LoadResult Load(const std::filesystem::path& path, std::string_view fileTitle, const Settings&, ProgressPort&) {
  return LoadGlobalHistory(path, fileTitle);
}

std::unique_ptr<RowFormatter> MakeFormatter(const FormatContext& context, HistoryLayout layout) {
  return std::make_unique<GlobalHistoryFormatter>(context, layout);
}

}  // namespace

constinit const KindTraits kGlobalHistoryTraits{
    DocKind::GH,
    {
        {
            "\x8D" "\x58" "\x90" "\x56" "\x93" "\xFA",  // 更新日
            "\x83" "\x5E" "\x83" "\x43" "\x83" "\x67" "\x83" "\x8B",  // タイトル
            "\x95" "\xAA" "\x97" "\xDE",  // 分類
            "\x83" "\x54" "\x83" "\x43" "\x83" "\x67",  // サイト
        },
        {0, 0, kAlignRight, 0},
        {kTime, kText, kText, kText},
        0x2000,
    },
    kRecordFormatName,
    IsFileName,
    {},
    Load,
    MakeFormatter,
    GlobalHistoryIndex,
};

}  // namespace kemx
