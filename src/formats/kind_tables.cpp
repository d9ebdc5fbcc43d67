#include "formats/kind_tables.h"

namespace kemx {
namespace {

constexpr ColumnContent kText = ColumnContent::Text;
constexpr ColumnContent kTime = ColumnContent::Time;

constexpr std::array<KindTable, 4> kKindTables{{
    {// VL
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
    {// GH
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
    {// Co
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
    {// Ca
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
}};

}  // namespace

const KindTable& KindTableOf(DocKind kind) { return kKindTables[static_cast<int>(kind)]; }

}  // namespace kemx
