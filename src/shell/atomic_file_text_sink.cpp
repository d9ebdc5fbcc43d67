#include "shell/atomic_file_text_sink.h"

namespace kemx {
namespace {

// Large enough that a file of short lines costs few system calls.
constexpr size_t kGatheredBytes = 64 * 1024;

}  // namespace

AtomicFileTextSink::AtomicFileTextSink(AtomicFileWriter& file) : file_(file) { pending_.reserve(kGatheredBytes); }

bool AtomicFileTextSink::Write(std::string_view text) {
  if (pending_.size() + text.size() > kGatheredBytes && !Flush()) return false;
  if (text.size() >= kGatheredBytes) return file_.Write(text);
  pending_ += text;
  return true;
}

bool AtomicFileTextSink::Flush() {
  const bool written = file_.Write(pending_);
  pending_.clear();
  return written;
}

}  // namespace kemx
