#pragma once
// The history the sorting and filtering benchmarks share: 500,000 records.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "document/record_index.h"

namespace kemx::bench {

constexpr uint32_t kHistoryRecords = 500000;

// A global history of titles made from a few thousand words (so that titles
// share starts and repeat, as real ones do), random visit times with ties.
struct HistoryFixture {
  std::vector<uint8_t> image;
  kemx::RecordIndex index;
  std::vector<std::string> titles;
  std::vector<std::string> words;

  HistoryFixture() {
    std::mt19937 random(500000);
    const char* starts[] = {"Google 検索: ", "Yahoo! JAPAN - ", "", "", "", "Re: "};
    for (int i = 0; i < 3000; ++i) {
      std::string word;
      for (uint32_t length = 2 + random() % 8; length > 0; --length) word += static_cast<char>('a' + random() % 26);
      if (random() % 5 == 0) word = "\xe3\x83" + std::string(1, static_cast<char>(0x80 + random() % 64)) + word;
      words.push_back(word);
    }
    for (uint32_t i = 0; i < kHistoryRecords; ++i) {
      std::string title = starts[random() % std::size(starts)];
      for (uint32_t count = 1 + random() % 6; count > 0; --count) title += words[random() % words.size()] + " ";
      const uint32_t time = 900000000 + random() % 200000000 / 60 * 60;
      index.push_back(static_cast<uint32_t>(image.size()));
      const std::string record =
          title + "\nhttp://www." + words[random() % words.size()] + ".example/" + std::to_string(i) + "\n" +
          std::to_string(time) + "\n";
      image.insert(image.end(), record.begin(), record.end());
      titles.push_back(std::move(title));
    }
    index.push_back(static_cast<uint32_t>(image.size()));
    image.push_back(0);
  }
};

inline const HistoryFixture& Fixture() {
  static const HistoryFixture fixture;
  return fixture;
}

}  // namespace kemx::bench
