#pragma once
#include <string>
#include <string_view>

namespace kemx {

// A column's text ends at its first zero byte, as the zero-terminated answer would.
inline std::string_view ZeroTerminatedView(std::string_view text) { return text.substr(0, text.find('\0')); }
inline std::string ZeroTerminated(std::string_view text) { return std::string(ZeroTerminatedView(text)); }

}  // namespace kemx
