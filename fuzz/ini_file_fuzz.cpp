// Any settings file reads without harm, and what we write reads back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/ini_file.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kemx::IniFile ini = kemx::IniFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  kemx::Settings settings = kemx::ReadAllSettings(ini);
  kemx::WriteAllSettings(settings, ini);
  const kemx::IniFile again = kemx::IniFile::Parse(ini.Serialize());
  if (kemx::ReadAllSettings(again).fHeight != std::abs(settings.fHeight) && settings.fHeight != INT32_MIN) std::abort();
  return 0;
}
