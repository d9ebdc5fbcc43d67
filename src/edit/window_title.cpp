#include "edit/window_title.h"

namespace kemx {

std::string ShortenedTitle(std::string_view source) {
  if (source.size() <= 40) return std::string(source);
  std::string title(source.substr(source.size() - 40));
  title.replace(0, 5, std::string(source.substr(0, 3)) + "..");
  return title;
}

}  // namespace kemx
