#pragma once
// Our own INI reader and writer with the behaviour of the private-profile
// functions: case-insensitive section and key names, file order, comments and
// unknown keys kept, a key updated in place or appended to its section.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kemx {

class IniFile {
 public:
  // Never fails: lines that are neither a section, a key nor a comment are kept as they are.
  static IniFile Parse(std::string_view text);
  // A missing or unreadable file, or anything but a regular file, gives an empty one.
  static IniFile Load(const std::filesystem::path& path);

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Signed decimal; a missing key, or a value without digits, gives the default.
  int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
  // Cut to the receiving buffer: at most bufferSize - 1 bytes.
  std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                        size_t bufferSize) const;

  // A value holding a line end cannot be written: the key keeps its value.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void SetInt(std::string_view section, std::string_view key, long value);

  std::string Serialize() const;
  // Writes a temporary file beside the target and renames it over the target.
  [[nodiscard]] bool Save(const std::filesystem::path& path) const;

 private:
  struct Line {
    std::string text;     // the line as it stands, without its line end
    std::string section;  // for a section header: its name
    std::string key;      // for a key line: its name
    std::string value;
    enum class Type { Other, Section, Key } type = Type::Other;
  };

  static Line ParseLine(std::string_view text);
  // Index of the line of the key, or nothing.
  std::optional<size_t> FindKey(std::string_view section, std::string_view key) const;

  std::vector<Line> lines_;
  std::string lineEnd_ = "\r\n";
  bool endsWithLineEnd_ = true;
};

}  // namespace kemx
