#include "formats/cache/file_signature.h"
#include "formats/cache/viewable_type.h"

#include <gtest/gtest.h>

#include <string>

#include "support/cache_builder.h"

namespace kemx {
namespace {

using test::AsBytes;
using test::Bytes;

struct SignatureCase {
  const char* name;
  std::string head;
  uint16_t check;
  bool match;
};

std::string Riff(std::string_view form) { return std::string("RIFF\x10\x00\x00\x00", 8) + std::string(form) + std::string(8, 'x'); }

TEST(CacheFileSignature, ChecksEachTest) {
  const SignatureCase cases[] = {
      {"gif", std::string(test::kGifContent), 0x1000, true},
      {"zip", std::string(test::kZipContent), 0x1001, true},
      {"png as gif", std::string(test::kPngContent), 0x1000, false},
      {"rtsp, last 4-byte signature", "rtsp://x", 0x100D, true},
      {"4-byte index past the list", "GIF89a", 0x100E, false},
      {"4-byte test on 3 bytes", "GIF", 0x1000, false},
      {"exe", "MZ\x90", 0x2000, true},
      {"arj", "\x60\xEA..", 0x2003, true},
      {"2-byte index past the list", "MZ..", 0x2004, false},
      {"jfif", std::string(test::kJpegContent), 0x3000, true},
      {"adobe jpeg", std::string("\xFF\xD8\xFF\xEE\x00\x0E" "Adobe", 11), 0x3000, true},
      {"jpeg start, other marker", std::string("\xFF\xD8\xFF\xE1\x00\x10" "Exif", 10), 0x3000, false},
      {"jpeg cut before bytes 6-9", std::string("\xFF\xD8\xFF\xE0\x00\x10JFI", 9), 0x3000, false},
      {"wave", Riff("WAVE"), 0x400B, true},
      {"rmid as wave", Riff("RMID"), 0x400B, false},
      {"riff shorter than 20", Riff("WAVE").substr(0, 19), 0x400B, false},
      {"html", "<html>\n<body></body>", 0x5000, true},
      {"HTML mixed case after blanks", " \r\n\t\f\b\v<HtMl>.......", 0x5000, true},
      {"lower-case doctype", "  <!doctype html><html>", 0x5000, true},
      {"html with attributes", "<html lang=ja>......", 0x5000, false},
      {"html shorter than 13", "<html>......", 0x5000, false},
      {"only blanks", std::string(20, ' '), 0x5000, false},
      {"text", "plain text", 0x6000, true},
      {"text with a zero", std::string("plain\0text", 10), 0x6000, false},
      {"always", std::string(1, '\0'), 0x7000, true},
      {"unknown test", "GIF89a", 0x8000, false},
  };
  for (const SignatureCase& c : cases) {
    const Bytes head = AsBytes(c.head);
    EXPECT_EQ(CheckFileSignature(head, c.check), c.match) << c.name;
  }
}

struct ConfirmCase {
  const char* name;
  const char* type;
  std::string head;
  std::optional<std::string_view> confirmed;
};

TEST(CacheFileSignature, ConfirmsOwnTypeOrGuessesFromTheFirstTwenty) {
  const ConfirmCase cases[] = {
      {"own entry, case ignored", "jpg", std::string(test::kJpegContent), "JPG"},
      {"jpe keeps its own name", "jpe", std::string(test::kJpegContent), "JPE"},
      {"misnamed file takes the guessed type", "gif", std::string(test::kPngContent), "PNG"},
      {"txt beyond the first twenty", "txt", "just text", "TXT"},
      {"text is not guessed for another type", "xyz", "just text", std::nullopt},
      {"own entry fails, guess succeeds", "txt", std::string(test::kGifContent), "GIF"},
      {"second RAM entry found by the guess", "ram", "rtsp://host/a", "RAM"},
      {"mp3 always matches", "mp3", std::string(4, '\0'), "MP3"},
      {"three bytes are too few", "mp3", "ID3", std::nullopt},
  };
  for (const ConfirmCase& c : cases) {
    const Bytes head = AsBytes(c.head);
    EXPECT_EQ(ConfirmedFileType(c.type, head), c.confirmed) << c.name;
  }
}

TEST(CacheFileSignature, OnlyConfirmedShownTypesAreViewable) {
  const ConfirmCase cases[] = {
      {"a page named .tmp", "tmp", "<!DOCTYPE html><html>", "HTM"},
      {"a picture in the index", "", std::string(test::kPngContent), "PNG"},
      {"text named .txt", "txt", "just text", "TXT"},
      {"a script named .tmp", "tmp", "#!/bin/sh\nrm -rf ~\n", std::nullopt},
      {"a desktop entry named .tmp", "tmp", "[Desktop Entry]\nExec=x\n", std::nullopt},
      {"a page named .sh", "sh", "<html><body></body></html>", "HTM"},
      {"a program named .htm", "htm", "MZ\x90\x00\x03\x00\x00\x00", std::nullopt},
      {"an archive", "zip", std::string(test::kZipContent), std::nullopt},
      {"mp3 always matches its own type, but is not shown here", "mp3", std::string(8, 'x'), std::nullopt},
  };
  for (const ConfirmCase& c : cases) EXPECT_EQ(ViewableType(c.type, AsBytes(c.head)), c.confirmed) << c.name;
}

}  // namespace
}  // namespace kemx
