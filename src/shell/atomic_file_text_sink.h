#pragma once
// A TextSink into an AtomicFileWriter, gathering small pieces into large
// writes. Flush() before the writer's Commit().
#include <string>

#include "shell/atomic_file_writer.h"
#include "shell/text_sink.h"

namespace kemx {

class AtomicFileTextSink final : public TextSink {
 public:
  explicit AtomicFileTextSink(AtomicFileWriter& file);
  bool Write(std::string_view text) override;
  // False when the file has not received every byte.
  bool Flush();

 private:
  AtomicFileWriter& file_;
  std::string pending_;
};

}  // namespace kemx
