#pragma once
// Whether a cached file may be handed to the program that the desktop
// associates with its type.
#include <string_view>

namespace kemx {

// False for names without an extension, for program, script and shortcut
// types that the desktop would run instead of open (compared without regard
// to case, trailing dots and blanks ignored as Windows ignores them), and for
// names that could reach outside the cache folder.
bool IsOpenableCachedFile(std::string_view name);

}  // namespace kemx
