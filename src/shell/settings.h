#pragma once
// The options of section "KEMX" and the time zone values of section "TZ",
// held in one value that the shell owns and passes to whoever needs it.
#include <array>
#include <string>

#include "shell/date_time.h"
#include "shell/doc_kind.h"
#include "shell/ini_file.h"

namespace kemx {

inline constexpr const char* kSettingsSection = "KEMX";
inline constexpr const char* kTimeZoneSection = "TZ";

struct FrameRect {  // in 1/10000 of the desktop
  int top = 0, left = 0, right = 8000, bottom = 8000;
};

struct Settings {
  FrameRect mainRect;
  int mainMax = 0;
  int docMax = 0;
  int docTile = 0;  // AutoTile: 0 off, 1 one above the other, 2 side by side
  int dateForm = 0;
  int timeForm = 0;
  int yearDigits = 2;  // 4 shows years in four digits, every other value in two
  int fHeight = 17;
  int fWeight = 400;
  int fItalic = 0;
  int fCharset = 128;
  int fPitchAndFamily = 0;
  std::string fFaceName = "ＭＳ Ｐゴシック";
  int utfDecode = 1;
  std::string codePage = "932";
  int unicodeDisplay = 1;  // texts left unconverted show as Unicode where they are UTF-8
  int checkCacheFiles = 1;
  // Per kind (VL, GH, Co, Ca): last file opened and column widths.
  std::array<std::string, 4> lastFile{".\\VLINK4.DAT", ".\\GLOBAL.DAT", ".\\COOKIES4.DAT", ".\\DCACHE4.URL"};
  std::array<std::array<int, kMaxColumns>, 4> columnWidths{{
      {153, 78, 999, 280},
      {150, 468, 78, 999},
      {149, 149, 60, 308, 871, 100, 100, 100, 100, 100},
      {162, 158, 63, 51, 94, 149, 74, 964},
  }};
  std::string casPath = ".\\";
  std::string satPath = ".\\";
  int exitSave = 1;
  int openLoad = 1;
  int editAutosave = 0;  // bit 0 save edited files on close, bit 1 without a dialog
  std::string language;  // "ja" or "en"; empty (and not written): the system's language
  char dateSeparator = '/';
  char timeSeparator = ':';
  TimeZoneSettings timeZone;

  std::string& LastFile(DocKind kind) { return lastFile[static_cast<int>(kind)]; }
  const std::string& LastFile(DocKind kind) const { return lastFile[static_cast<int>(kind)]; }
  std::array<int, kMaxColumns>& Widths(DocKind kind) { return columnWidths[static_cast<int>(kind)]; }
  const std::array<int, kMaxColumns>& Widths(DocKind kind) const { return columnWidths[static_cast<int>(kind)]; }

  DateDisplay MakeDateDisplay() const;
};

// Part of program entry: the frame rectangle, read and clamped.
FrameRect ReadFrameRect(const IniFile& ini);

// The key of a column width: "CaWidth%d" and the like, columns from 0.
std::string ColumnWidthKey(DocKind kind, int column);

// Reads section "KEMX" (all keys but the frame rectangle) and section "TZ".
Settings ReadAllSettings(const IniFile& ini);

// Writes every key that is written back, in the order of the settings table.
// `CheckCacheFiles` is never written, nor anything of section "TZ".
void WriteAllSettings(const Settings& settings, IniFile& ini);

}  // namespace kemx
