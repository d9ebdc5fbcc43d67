#include "shell/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace kemx {
namespace {

TEST(SettingsTest, OnlyFHeightGivenEverythingElseAtItsDefault) {
  const Settings s = ReadAllSettings(IniFile::Parse("[KEMX]\r\nFHeight=20\r\n"));
  const Settings defaults;
  EXPECT_EQ(s.fHeight, 20);
  EXPECT_EQ(s.fFaceName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(s.codePage, "932");
  EXPECT_EQ(s.fCharset, 128);
  EXPECT_EQ(s.Widths(DocKind::Ca), defaults.Widths(DocKind::Ca));
  EXPECT_EQ(s.LastFile(DocKind::Ca), ".\\DCACHE4.URL");
  EXPECT_EQ(s.timeZone.dsMon, 17);
  EXPECT_EQ(s.exitSave, 1);
  EXPECT_EQ(s.openLoad, 1);
  EXPECT_EQ(s.utfDecode, 1);
  EXPECT_EQ(s.unicodeDisplay, 1);
}

TEST(SettingsTest, WritesEveryKeyInTableOrderButNeverCheckCacheFiles) {
  IniFile ini;
  WriteAllSettings(Settings{}, ini);
  const std::string text = ini.Serialize();
  const char* order[] = {"MainTop=0",    "MainLeft=0",     "MainRight=8000", "MainBottom=8000", "MainMax=0",
                         "DocMax=0",     "DocTile=0",      "DateForm=0",     "TimeForm=0",      "YearDigits=2",    "FHeight=17",
                         "FWeight=400",  "FItalic=0",      "FCharset=128",   "FPitchandFamily=0",
                         "FFaceName=ＭＳ Ｐゴシック", "UTFDecode=1", "CodePage=932", "UnicodeDisplay=1",
                         "CaFile=.\\DCACHE4.URL",
                         "CaWidth0=162", "CaWidth7=964",   "CoFile=",        "CoWidth9=100",    "GHFile=",
                         "GHWidth3=999", "VLFile=",        "VLWidth0=153",   "VLWidth3=280",    "CASPath=.\\",
                         "SATPath=.\\",  "ExitSave=1",     "OpenLoad=1",     "EditAutosave=0"};
  size_t position = 0;
  for (const char* key : order) {
    const size_t found = text.find(key, position);
    ASSERT_NE(found, std::string::npos) << key;
    position = found;
  }
  EXPECT_EQ(text.find("CheckCacheFiles"), std::string::npos);
  EXPECT_EQ(text.find("CaWidth8"), std::string::npos);
  EXPECT_EQ(text.find("[TZ]"), std::string::npos);
}

TEST(SettingsTest, CheckCacheFilesAndOtherKeysSurviveARun) {
  IniFile ini =
      IniFile::Parse("[KEMX]\r\nCheckCacheFiles=0\r\nUnicodeDisplay=0\r\nMyOwnKey=yes\r\n[TZ]\r\nDSMON=0\r\n");
  Settings s = ReadAllSettings(ini);
  EXPECT_EQ(s.checkCacheFiles, 0);
  EXPECT_EQ(s.unicodeDisplay, 0);
  s.fHeight = -12;
  WriteAllSettings(s, ini);
  const Settings again = ReadAllSettings(ini);
  EXPECT_EQ(again.checkCacheFiles, 0);
  EXPECT_EQ(again.unicodeDisplay, 0);
  EXPECT_EQ(again.fHeight, 12);
  EXPECT_EQ(ini.Get("KEMX", "MyOwnKey"), "yes");
  EXPECT_EQ(ini.Get("TZ", "DSMON"), "0");
}

TEST(SettingsTest, LanguageIsWrittenOnlyOnceChosenAndKeptAsRead) {
  IniFile ini;
  WriteAllSettings(Settings{}, ini);
  EXPECT_EQ(ini.Get("KEMX", "Language"), std::nullopt);
  EXPECT_EQ(ReadAllSettings(ini).language, "");

  Settings chosen;
  chosen.language = "en";
  WriteAllSettings(chosen, ini);
  EXPECT_EQ(ini.Get("KEMX", "Language"), "en");
  EXPECT_EQ(ReadAllSettings(ini).language, "en");
  // A value of another program's stays in the file; the gui reads it as "follow the locale".
  ini = IniFile::Parse("[KEMX]\r\nLanguage=de\r\n");
  Settings read = ReadAllSettings(ini);
  EXPECT_EQ(read.language, "de");
  WriteAllSettings(read, ini);
  EXPECT_EQ(ini.Get("KEMX", "Language"), "de");
}

TEST(SettingsTest, YearDigitsReachTheDateDisplay) {
  EXPECT_EQ(Settings{}.MakeDateDisplay().yearDigits, 2);
  IniFile ini = IniFile::Parse("[KEMX]\r\nYearDigits=4\r\n");
  Settings s = ReadAllSettings(ini);
  EXPECT_EQ(s.MakeDateDisplay().yearDigits, 4);
  s.yearDigits = 2;
  WriteAllSettings(s, ini);
  EXPECT_EQ(ini.Get("KEMX", "YearDigits"), "2");
}

TEST(SettingsTest, FrameRectangleIsClamped) {
  struct Case {
    const char* keys;
    FrameRect expected;
  } cases[] = {
      {"", {0, 0, 8000, 8000}},
      {"MainTop=-201\nMainLeft=-200\n", {0, -200, 8000, 8000}},
      {"MainLeft=9500\nMainRight=9600\n", {0, 9000, 10000, 8000}},
      {"MainTop=3000\nMainBottom=2000\n", {3000, 0, 8000, 4000}},
      {"MainTop=9999\nMainBottom=20000\n", {9000, 0, 8000, 10000}},
  };
  for (const Case& c : cases) {
    const FrameRect rect = ReadFrameRect(IniFile::Parse(std::string("[KEMX]\n") + c.keys));
    EXPECT_EQ(rect.top, c.expected.top) << c.keys;
    EXPECT_EQ(rect.left, c.expected.left) << c.keys;
    EXPECT_EQ(rect.right, c.expected.right) << c.keys;
    EXPECT_EQ(rect.bottom, c.expected.bottom) << c.keys;
  }
}

TEST(SettingsTest, LongFaceNameAndCodePageAreCut) {
  const Settings s =
      ReadAllSettings(IniFile::Parse("[KEMX]\nFFaceName=0123456789012345678901234567890123\nCodePage=12345678\n"));
  EXPECT_EQ(s.fFaceName, "0123456789012345678901234567890");
  EXPECT_EQ(s.codePage, "123456");
}

}  // namespace
}  // namespace kemx
