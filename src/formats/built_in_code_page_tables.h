#pragma once
// The ten code page tables built into the program ("UC874", "UC1250" to
// "UC1258"), generated from the best-fit data by
// scripts/generate_code_page_tables.py.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kemx {

inline constexpr std::array<uint16_t, 10> kBuiltInCodePages = {874,  1250, 1251, 1252, 1253,
                                                               1254, 1255, 1256, 1257, 1258};

// The raw table bytes of a built-in code page, or nothing.
std::optional<std::span<const uint8_t>> BuiltInCodePageTable(uint16_t codePage);

}  // namespace kemx
