#include "formats/cookies/cookie_read_error.h"

#include <cstdio>

#include "shell/message_texts.h"
#include "shell/messages.h"

namespace kemx {

std::string CookieReadErrorMessage(std::string_view fileTitle, size_t offset) {
  // The format "%cs %s%s%#lX" filled with '%', the error words, " @ " and the
  // offset; %#lX writes 0 without its prefix.
  char number[24];
  std::snprintf(number, sizeof number, "%#zX", offset);
  std::string format = "%s ";
  format += text::kReadError;
  format += " @ ";
  format += number;
  return FormatMessage(format, fileTitle);
}

}  // namespace kemx
