#pragma once
// The layout of one visited-links record: 0x02 and its length, the URL field
// 0x03, then the visit time, which the browser writes as field 0x04 of 4 bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "shell/byte_reader.h"
#include "shell/byte_writer.h"

namespace kemx {

// One record, every part cut to the record's own length and to the image.
struct VisitedLinkRecord {
  ByteSpan url;
  ByteSpan fieldsAfterUrl;
  uint32_t visitTime = 0;  // 0 when the record is too short to hold one
};

std::optional<VisitedLinkRecord> ReadVisitedLinkRecord(ByteSpan image, uint32_t offset);

// The largest record or URL length the loader takes: the most a length field
// read as a signed 16-bit value states (the browser writes records of 4187
// bytes and more).
inline constexpr size_t kMaxVisitedLinkLength = 0x7FFF;

// The longest URL of a record the program writes, whose length (the URL's
// + 10) must stay within the same limit.
inline constexpr size_t kMaxWrittenVisitedLinkUrl = kMaxVisitedLinkLength - 10;

// The bytes a record written for a URL of `urlLength` bytes takes.
inline constexpr size_t VisitedLinkRecordSize(size_t urlLength) { return urlLength + 13; }

// Writes the record of `url` visited at `time` at `at`, which has room for
// VisitedLinkRecordSize(url.size()) bytes. Inline: a paste appends it for
// every new URL.
inline void WriteVisitedLinkRecord(uint8_t* at, ByteSpan url, uint32_t time) {
  const auto item = [&at](uint8_t tag, size_t length) {
    *at++ = tag;
    StoreUnsignedBe(at, length, 2);
    at += 2;
  };
  item(0x02, url.size() + 10);
  item(0x03, url.size());
  at = std::copy(url.begin(), url.end(), at);
  item(0x04, 4);
  StoreUnsignedBe(at, time, 4);
}

}  // namespace kemx
