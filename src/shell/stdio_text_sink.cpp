#include "shell/stdio_text_sink.h"

namespace kemx {

bool StdioTextSink::Write(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream_) == text.size();
}

}  // namespace kemx
