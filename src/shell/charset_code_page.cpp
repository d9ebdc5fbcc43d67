#include "shell/charset_code_page.h"

#include <array>
#include <utility>

namespace kemx {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 15> kCharsetCodePages{{
    {0, "1252"},   {128, "932"},  {129, "949"},  {130, "1361"}, {134, "936"},
    {136, "950"},  {161, "1253"}, {162, "1254"}, {163, "1258"}, {177, "1255"},
    {178, "1256"}, {186, "1257"}, {204, "1251"}, {222, "874"},  {238, "1250"},
}};

}  // namespace

std::string_view CharsetCodePage(int charset) {
  for (const auto& [set, codePage] : kCharsetCodePages)
    if (set == charset) return codePage;
  return kCharsetCodePages.front().second;
}

}  // namespace kemx
