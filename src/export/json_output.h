#pragma once
// RapidJSON's writer appending to a std::string.
#include <string>
#include <string_view>

#include <rapidjson/writer.h>

namespace kemx {

class JsonStringOutput {
 public:
  using Ch = char;
  explicit JsonStringOutput(std::string& out) : out_(out) {}
  void Put(char c) { out_.push_back(c); }
  void Flush() {}

 private:
  std::string& out_;
};

using JsonWriter = rapidjson::Writer<JsonStringOutput>;

inline void WriteJsonKey(JsonWriter& writer, std::string_view key) {
  writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

inline void WriteJsonString(JsonWriter& writer, std::string_view text) {
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace kemx
