#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <string_view>
#include <vector>
#include <cstdint>

namespace kemx::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
  std::filesystem::path Write(std::string_view name, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
};

std::string ReadFileText(const std::filesystem::path& path);

}  // namespace kemx::test
