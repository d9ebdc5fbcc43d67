#pragma once
// What converting one cookie source gives: the image bytes (without the
// trailing zero byte of a FileImage), the record count and the messages.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/messages.h"

namespace kemx {

struct CookieConversion {
  bool succeeded = false;
  std::vector<uint8_t> image;
  uint32_t count = 0;
  Messages messages;
  bool stoppedAtReadError = false;  // succeeded with the records before a read error
};

}  // namespace kemx
