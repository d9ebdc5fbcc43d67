#include "formats/cookies/cookie_traits.h"

#include "formats/clipboard_format_names.h"
#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_headers.h"
#include "formats/cookies/cookie_loader.h"
#include "shell/ascii_case.h"
#include "shell/date_time.h"

namespace kemx {
namespace {

inline constexpr uint32_t kCookieFirstRecord = 12;

constexpr ColumnContent kText = ColumnContent::Text;
constexpr ColumnContent kTime = ColumnContent::Time;

bool IsFileName(std::string_view name) {
  return EqualsIgnoringAsciiCase(name, "cookies4.dat") || EndsWithIgnoringAsciiCase(name, ".txt");
}

LoadResult Load(const std::filesystem::path& path, std::string_view fileTitle, const Settings& settings, ProgressPort&) {
  return LoadCookies(path, fileTitle, NormalizeTimeZone(settings.timeZone));
}

std::optional<RecordOffsets> Index(ByteSpan image, ByteSpan data, uint32_t count, const RowFormatter& formatter) {
  return MeasuredIndex(image, data, kCookieFirstRecord, count, formatter);
}

std::unique_ptr<RowFormatter> MakeFormatter(const FormatContext& context, HistoryLayout) {
  return std::make_unique<CookieFormatter>(context);
}

}  // namespace

constinit const KindTraits kCookieTraits{
    DocKind::Co,
    {
        {
            "\x97" "\x4C" "\x8C" "\xF8" "\x8A" "\xFA" "\x8C" "\xC0" "\x20" "\x20" "\x20" "\x28" "\x47" "\x4D" "\x54" "\x29",  // 有効期限   (GMT)
            "\x8E" "\x67" "\x97" "\x70" "\x93" "\xFA" "\x20" "\x20" "\x20" "\x20" "\x20" "\x28" "\x47" "\x4D" "\x54" "\x29",  // 使用日     (GMT)
            "\x8F" "\xF3" "\x91" "\xD4",  // 状態
            "\x83" "\x54" "\x83" "\x43" "\x83" "\x67",  // サイト
            "\x83" "\x4E" "\x83" "\x62" "\x83" "\x4C" "\x81" "\x5B",  // クッキー
            "\x83" "\x52" "\x83" "\x81" "\x83" "\x93" "\x83" "\x67",  // コメント
            "\x83" "\x52" "\x83" "\x81" "\x83" "\x93" "\x83" "\x67" "\x20" "\x55" "\x52" "\x4C",  // コメント URL
            "\x52" "\x78" "\x20" "\x83" "\x68" "\x83" "\x81" "\x83" "\x43" "\x83" "\x93",  // Rx ドメイン
            "\x52" "\x78" "\x20" "\x83" "\x70" "\x83" "\x58",  // Rx パス
            "\x83" "\x4E" "\x83" "\x62" "\x83" "\x4C" "\x81" "\x5B" "\x83" "\x7C" "\x81" "\x5B" "\x83" "\x67",  // クッキーポート
        },
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {kTime, kTime, kText, kText, kText, kText, kText, kText, kText, kText},
        0x3000,
    },
    kCookieFormatName,
    IsFileName,
    kAcceptedCookieHeaders,
    Load,
    MakeFormatter,
    Index,
};

}  // namespace kemx
