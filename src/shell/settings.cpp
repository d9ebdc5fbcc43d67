#include "shell/settings.h"

#include <cstdio>
#include <cstdlib>


namespace kemx {
namespace {

constexpr size_t kPathBuffer = 260;
constexpr size_t kFaceNameBuffer = 32;
constexpr size_t kCodePageBuffer = 7;
constexpr size_t kLanguageBuffer = 8;

// The settings table lists the kinds in this order.
constexpr std::array<DocKind, 4> kTableKindOrder{DocKind::Ca, DocKind::Co, DocKind::GH, DocKind::VL};

const char* FileKey(DocKind kind) {
  constexpr std::array<const char*, 4> keys{"VLFile", "GHFile", "CoFile", "CaFile"};
  return keys[static_cast<int>(kind)];
}

}  // namespace

std::string ColumnWidthKey(DocKind kind, int column) {
  constexpr std::array<const char*, 4> formats{"VLWidth%d", "GHWidth%d", "CoWidth%d", "CaWidth%d"};
  char key[16];
  std::snprintf(key, sizeof key, formats[static_cast<int>(kind)], column);
  return key;
}

DateDisplay Settings::MakeDateDisplay() const {
  DateDisplay display;
  display.dateForm = dateForm;
  display.timeForm = timeForm;
  display.yearDigits = yearDigits;
  display.dateSeparator = dateSeparator;
  display.timeSeparator = timeSeparator;
  display.zone = NormalizeTimeZone(timeZone);
  return display;
}

FrameRect ReadFrameRect(const IniFile& ini) {
  FrameRect rect;
  rect.top = ini.GetInt(kSettingsSection, "MainTop", 0);
  rect.left = ini.GetInt(kSettingsSection, "MainLeft", 0);
  rect.right = ini.GetInt(kSettingsSection, "MainRight", 8000);
  rect.bottom = ini.GetInt(kSettingsSection, "MainBottom", 8000);
  // A little off-screen is allowed; far off-screen comes back to the corner.
  for (int* edge : {&rect.top, &rect.left}) {
    if (*edge < -200) *edge = 0;
    if (*edge > 9000) *edge = 9000;
  }
  if (rect.right < rect.left + 1000) rect.right = rect.left + 1000;
  if (rect.bottom < rect.top + 1000) rect.bottom = rect.top + 1000;
  if (rect.right > 10000) rect.right = 10000;
  if (rect.bottom > 10000) rect.bottom = 10000;
  return rect;
}

Settings ReadAllSettings(const IniFile& ini) {
  Settings s;
  const char* section = kSettingsSection;
  s.mainRect = ReadFrameRect(ini);
  s.mainMax = ini.GetInt(section, "MainMax", s.mainMax);
  s.docMax = ini.GetInt(section, "DocMax", s.docMax);
  s.docTile = ini.GetInt(section, "DocTile", s.docTile);
  s.dateForm = ini.GetInt(section, "DateForm", s.dateForm);
  s.timeForm = ini.GetInt(section, "TimeForm", s.timeForm);
  s.yearDigits = ini.GetInt(section, "YearDigits", s.yearDigits);
  s.fHeight = ini.GetInt(section, "FHeight", s.fHeight);
  s.fWeight = ini.GetInt(section, "FWeight", s.fWeight);
  s.fItalic = ini.GetInt(section, "FItalic", s.fItalic);
  s.fCharset = ini.GetInt(section, "FCharset", s.fCharset);
  s.fPitchAndFamily = ini.GetInt(section, "FPitchandFamily", s.fPitchAndFamily);
  s.fFaceName = ini.GetString(section, "FFaceName", s.fFaceName, kFaceNameBuffer);
  s.utfDecode = ini.GetInt(section, "UTFDecode", s.utfDecode);
  s.codePage = ini.GetString(section, "CodePage", s.codePage, kCodePageBuffer);
  s.unicodeDisplay = ini.GetInt(section, "UnicodeDisplay", s.unicodeDisplay);
  s.checkCacheFiles = ini.GetInt(section, "CheckCacheFiles", s.checkCacheFiles);
  for (DocKind kind : kTableKindOrder) {
    s.LastFile(kind) = ini.GetString(section, FileKey(kind), s.LastFile(kind), kPathBuffer);
    for (int column = 0; column < ColumnCountOf(kind); ++column)
      s.Widths(kind)[column] = ini.GetInt(section, ColumnWidthKey(kind, column), s.Widths(kind)[column]);
  }
  s.casPath = ini.GetString(section, "CASPath", s.casPath, kPathBuffer);
  s.satPath = ini.GetString(section, "SATPath", s.satPath, kPathBuffer);
  s.exitSave = ini.GetInt(section, "ExitSave", s.exitSave);
  s.openLoad = ini.GetInt(section, "OpenLoad", s.openLoad);
  s.editAutosave = ini.GetInt(section, "EditAutosave", s.editAutosave);
  s.language = ini.GetString(section, "Language", s.language, kLanguageBuffer);

  TimeZoneSettings& tz = s.timeZone;
  const char* zone = kTimeZoneSection;
  tz.sdMon = ini.GetInt(zone, "SDMON", tz.sdMon);
  tz.sdMday = ini.GetInt(zone, "SDMDAY", tz.sdMday);
  tz.sdWeek = ini.GetInt(zone, "SDWEEK", tz.sdWeek);
  tz.sdWday = ini.GetInt(zone, "SDWDAY", tz.sdWday);
  tz.sdTod = ini.GetInt(zone, "SDTOD", tz.sdTod);
  tz.dsMon = ini.GetInt(zone, "DSMON", tz.dsMon);
  tz.dsMday = ini.GetInt(zone, "DSMDAY", tz.dsMday);
  tz.dsWeek = ini.GetInt(zone, "DSWEEK", tz.dsWeek);
  tz.dsWday = ini.GetInt(zone, "DSWDAY", tz.dsWday);
  tz.dsTod = ini.GetInt(zone, "DSTOD", tz.dsTod);
  tz.utcStdBias = ini.GetInt(zone, "UTCSTDBIAS", tz.utcStdBias);
  tz.utcDstBias = ini.GetInt(zone, "UTCDSTBIAS", tz.utcDstBias);
  return s;
}

void WriteAllSettings(const Settings& s, IniFile& ini) {
  const char* section = kSettingsSection;
  ini.SetInt(section, "MainTop", s.mainRect.top);
  ini.SetInt(section, "MainLeft", s.mainRect.left);
  ini.SetInt(section, "MainRight", s.mainRect.right);
  ini.SetInt(section, "MainBottom", s.mainRect.bottom);
  ini.SetInt(section, "MainMax", s.mainMax);
  ini.SetInt(section, "DocMax", s.docMax);
  ini.SetInt(section, "DocTile", s.docTile);
  ini.SetInt(section, "DateForm", s.dateForm);
  ini.SetInt(section, "TimeForm", s.timeForm);
  ini.SetInt(section, "YearDigits", s.yearDigits);
  ini.SetInt(section, "FHeight", std::labs(s.fHeight));
  ini.SetInt(section, "FWeight", s.fWeight);
  ini.SetInt(section, "FItalic", s.fItalic);
  ini.SetInt(section, "FCharset", s.fCharset);
  ini.SetInt(section, "FPitchandFamily", s.fPitchAndFamily);
  ini.Set(section, "FFaceName", s.fFaceName);
  ini.Set(section, "UTFDecode", s.utfDecode ? "1" : "0");
  ini.Set(section, "CodePage", s.codePage);
  ini.Set(section, "UnicodeDisplay", s.unicodeDisplay ? "1" : "0");
  for (DocKind kind : kTableKindOrder) {
    ini.Set(section, FileKey(kind), s.LastFile(kind));
    for (int column = 0; column < ColumnCountOf(kind); ++column)
      ini.SetInt(section, ColumnWidthKey(kind, column), s.Widths(kind)[column]);
  }
  ini.Set(section, "CASPath", s.casPath);
  ini.Set(section, "SATPath", s.satPath);
  ini.SetInt(section, "ExitSave", s.exitSave);
  ini.SetInt(section, "OpenLoad", s.openLoad);
  ini.SetInt(section, "EditAutosave", s.editAutosave);
  // Only a language chosen in the options; the file stays as it was otherwise.
  if (!s.language.empty()) ini.Set(section, "Language", s.language);
}

}  // namespace kemx
