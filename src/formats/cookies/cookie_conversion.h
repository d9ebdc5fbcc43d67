#pragma once
// What converting one cookie source gives: the image bytes (without the
// trailing zero byte of a FileImage), the record count and the notices, or
// the error it failed with.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/messages.h"
#include "shell/result.h"

namespace kemx {

struct CookieConversion {
  std::optional<Error> failure;  // nothing when it succeeded
  std::vector<uint8_t> image;
  uint32_t count = 0;
  Messages messages;  // notices of a conversion that succeeded
  bool stoppedAtReadError = false;  // succeeded with the records before a read error
};

}  // namespace kemx
