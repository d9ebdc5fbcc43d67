#pragma once
// The POSIX rule at the end of a compiled time zone file (TZif).
#include <optional>
#include <string>

#include "shell/byte_reader.h"

namespace kemx {

// The footer of a TZif file of version 2 or later: the text between the two
// newlines after the 64-bit data block. Nothing for version 1, an empty
// footer, or bytes that are not such a file.
std::optional<std::string> ReadTzifFooter(ByteSpan bytes);

}  // namespace kemx
