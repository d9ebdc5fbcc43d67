#pragma once
// RapidJSON's writer into its own string buffer, whose reserved writes are
// its fast path; the text is appended to the export's pending text after.
#include <string>
#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace kemx {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// A writer for one value at a time: Append() adds what was written to
// `out` and starts the buffer again.
class JsonText {
 public:
  JsonText() : writer_(buffer_) {}
  JsonWriter& Writer() { return writer_; }
  void AppendTo(std::string& out) {
    out.append(buffer_.GetString(), buffer_.GetSize());
    buffer_.Clear();
    writer_.Reset(buffer_);
  }

 private:
  rapidjson::StringBuffer buffer_;
  JsonWriter writer_;
};

inline void WriteJsonKey(JsonWriter& writer, std::string_view key) {
  writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

inline void WriteJsonString(JsonWriter& writer, std::string_view text) {
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace kemx
