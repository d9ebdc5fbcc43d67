#pragma once
// A TextSink over a C stream (standard output); the stream buffers.
#include <cstdio>

#include "shell/text_sink.h"

namespace kemx {

class StdioTextSink final : public TextSink {
 public:
  explicit StdioTextSink(std::FILE* stream) : stream_(stream) {}
  bool Write(std::string_view text) override;

 private:
  std::FILE* stream_;
};

}  // namespace kemx
