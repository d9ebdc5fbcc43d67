#pragma once
// The system's own message texts, shared by several Parts.
namespace kemx::text {

inline constexpr const char* kCannotOpen = "%s を開けません";
inline constexpr const char* kOutOfMemory = "メモリが不足しています。";
inline constexpr const char* kTooLarge = "%s は大きすぎるため開けません。";
inline constexpr const char* kDeleted = "%s  は削除されています。";
inline constexpr const char* kChanged = "%s  は変更されています。";
inline constexpr const char* kNoLines = "%s 内に行がありません。";
inline constexpr const char* kNoCookies = "%s 内にクッキーはありません。";
inline constexpr const char* kReadError = "ファイルの読み込みエラー";
// "%s ファイルの読み込みエラー @ <offset>": the offset goes in first, so "%%s" stays for the file.
inline constexpr const char* kReadErrorAt = "%%s ファイルの読み込みエラー @ %s";
inline constexpr const char* kWriteError = "%s への書き込みエラー";
inline constexpr const char* kNoCachedFiles = "%s 内にキャッシュされたファイルはありません。";
inline constexpr const char* kCannotCreateWindow = "%s のためのウィンドウを作成できません。";
inline constexpr const char* kNoProgramToOpen = "%s を開くプログラムがありません。";

}  // namespace kemx::text
