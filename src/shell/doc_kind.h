#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace kemx {

// The four document kinds; the values and tags are those of the saved window list.
enum class DocKind { VL = 0, GH = 1, Co = 2, Ca = 3 };

inline constexpr std::array<DocKind, 4> kAllDocKinds{DocKind::VL, DocKind::GH, DocKind::Co, DocKind::Ca};

inline constexpr std::string_view DocKindTag(DocKind kind) {
  constexpr std::array<std::string_view, 4> tags{"VL", "GH", "Co", "Ca"};
  return tags[static_cast<int>(kind)];
}

inline std::optional<DocKind> DocKindFromTag(std::string_view tag) {
  for (DocKind kind : kAllDocKinds)
    if (DocKindTag(kind) == tag) return kind;
  return std::nullopt;
}

// Columns of a list window of the kind: 4, 4, 10, 8.
inline constexpr int ColumnCountOf(DocKind kind) {
  constexpr std::array<int, 4> counts{4, 4, 10, 8};
  return counts[static_cast<int>(kind)];
}

inline constexpr int kMaxColumns = 10;

}  // namespace kemx
