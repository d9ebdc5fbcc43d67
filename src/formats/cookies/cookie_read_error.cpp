#include "formats/cookies/cookie_read_error.h"

#include <cstdio>


namespace kemx {

Error CookieReadError(std::string_view fileTitle, size_t offset) {
  // printf's %#zX writes 0 without its prefix.
  char number[24];
  std::snprintf(number, sizeof number, "%#zX", offset);
  return Error{ErrorCode::ReadErrorAt, {std::string(fileTitle), number}};
}

std::string CookieReadErrorMessage(std::string_view fileTitle, size_t offset) {
  return ErrorText(CookieReadError(fileTitle, offset));
}

}  // namespace kemx
