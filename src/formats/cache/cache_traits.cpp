#include "formats/cache/cache_traits.h"

#include "formats/cache/cache_formatter.h"
#include "formats/cache/cache_index_headers.h"
#include "formats/cache/cache_loader.h"
#include "formats/clipboard_format_names.h"
#include "shell/ascii_case.h"

namespace kemx {
namespace {

inline constexpr uint32_t kCacheFirstRecord = 0;

constexpr ColumnContent kText = ColumnContent::Text;
constexpr ColumnContent kTime = ColumnContent::Time;

// DCACHE4.URL among them.
bool IsFileName(std::string_view name) { return EndsWithIgnoringAsciiCase(name, ".url"); }

LoadResult Load(const std::filesystem::path& path, std::string_view fileTitle, const Settings& settings,
                ProgressPort& progress) {
  return LoadCacheIndex(path, fileTitle, settings.checkCacheFiles != 0, progress);
}

std::optional<RecordOffsets> Index(ByteSpan image, ByteSpan data, uint32_t count, const RowFormatter& formatter) {
  return MeasuredIndex(image, data, kCacheFirstRecord, count, formatter);
}

std::unique_ptr<RowFormatter> MakeFormatter(const FormatContext& context, HistoryLayout) {
  return std::make_unique<CacheFormatter>(context);
}

}  // namespace

constinit const KindTraits kCacheTraits{
    DocKind::Ca,
    {
        {
            "\x83" "\x74" "\x83" "\x40" "\x83" "\x43" "\x83" "\x8B" "\x96" "\xBC",  // ファイル名
            "\x8D" "\x58" "\x90" "\x56" "\x93" "\xFA",  // 更新日
            "\x83" "\x54" "\x83" "\x43" "\x83" "\x59" "\x28" "\x42" "\x79" "\x74" "\x65" "\x29",  // サイズ(Byte)
            "\x83" "\x74" "\x83" "\x40" "\x83" "\x43" "\x83" "\x8B" "\x83" "\x5E" "\x83" "\x43" "\x83" "\x76",  // ファイルタイプ
            "\x4D" "\x49" "\x4D" "\x45",  // MIME
            "\x96" "\x4B" "\x96" "\xE2" "\x93" "\xFA",  // 訪問日
            "\x95" "\xAA" "\x97" "\xDE",  // 分類
            "\x83" "\x54" "\x83" "\x43" "\x83" "\x67",  // サイト
        },
        {0, 0, 0, 0, 0, 0, kAlignRight, 0},
        {kText, kTime, ColumnContent::Number, kText, kText, kTime, kText, kText},
        0x4000,
    },
    kRecordFormatName,
    IsFileName,
    kAcceptedCacheIndexHeaders,
    Load,
    MakeFormatter,
    Index,
};

}  // namespace kemx
