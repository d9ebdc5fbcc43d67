/*
 * Decides by name alone: path characters are refused first, then trailing dots and blanks are cut,
 * then the last extension is looked up among the runnable ones.
 */
#include "viewer/openable_cached_file.h"

#include "shell/ascii_case.h"

namespace kemx {
namespace {

// Windows, Unix desktops and macOS: executables, installers, scripts and
// shortcuts that point at programs.
constexpr std::string_view kRunnableExtensions[] = {
    ".exe", ".com", ".bat", ".cmd", ".pif", ".scr", ".lnk", ".vbs", ".vbe", ".js",  ".jse", ".jar",
    ".msi", ".msp", ".mst", ".sh",  ".bash", ".csh", ".ksh", ".zsh", ".desktop", ".appimage", ".run", ".bin",
    ".ps1", ".psm1", ".wsf", ".wsh", ".wsc", ".hta", ".cpl", ".msc", ".reg", ".scf", ".inf", ".url",
    ".application", ".gadget", ".py", ".pl", ".rb", ".command", ".tool", ".app", ".elf", ".out",
};

}  // namespace

bool IsOpenableCachedFile(std::string_view name) {
  // Done before the trimming below, so "a.txt.." is refused although its trailing dots would be
  // cut.
  if (name.find_first_of("/\\:") != std::string_view::npos || name.find("..") != std::string_view::npos) return false;
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  // The last dot counts, so "photo.jpg.exe" is judged as ".exe".
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = name.substr(dot);
  for (std::string_view runnable : kRunnableExtensions)
    if (EqualsIgnoringAsciiCase(extension, runnable)) return false;
  // An extension that is not in the list passes.
  return true;
}

}  // namespace kemx
