#pragma once
// Which cached bodies may be handed to the desktop to be shown. The desktop
// types a file by its content as well as its name, so a name alone (every
// later cache names its files .tmp) never decides: only a type that the
// content check confirms, and only one that is shown, not run.
#include <optional>
#include <string_view>

#include "shell/byte_reader.h"

namespace kemx {

// The confirmed type (HTM, GIF, JPG, JPE, PNG, BMP, PDF or TXT) of a body
// with the first bytes `head` (inflated where the body is encoded) and the
// file extension `extension` (empty for a body in the index); nothing for
// any other content.
std::optional<std::string_view> ViewableType(std::string_view extension, ByteSpan head);

}  // namespace kemx
