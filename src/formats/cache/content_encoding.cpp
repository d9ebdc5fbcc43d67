#include "formats/cache/content_encoding.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

#include "shell/ascii_case.h"

namespace kemx {
namespace {

constexpr int kGzipWindow = 15 + 16;
constexpr int kZlibOrGzipWindow = 15 + 32;
constexpr int kRawDeflateWindow = -15;

// One inflation over a body held in memory.
class Inflater {
 public:
  explicit Inflater(int windowBits) { ready_ = inflateInit2(&stream_, windowBits) == Z_OK; }
  ~Inflater() {
    if (ready_) inflateEnd(&stream_);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Inflates into `out` until it is full, the input ends or the data is
  // bad; the bytes produced, and whether the body's end was reached.
  struct Step {
    size_t produced = 0;
    bool ended = false;
    bool failed = false;
  };
  Step Run(ByteSpan& input, std::span<uint8_t> out) {
    Step step;
    if (!ready_) {
      step.failed = true;
      return step;
    }
    // zlib's counters are 32 bits wide: feed a huge body in turns.
    stream_.next_in = const_cast<Bytef*>(input.data());
    stream_.avail_in = static_cast<uInt>(std::min<size_t>(input.size(), UINT_MAX));
    stream_.next_out = out.data();
    stream_.avail_out = static_cast<uInt>(std::min<size_t>(out.size(), UINT_MAX));
    const uInt offeredIn = stream_.avail_in;
    const uInt offeredOut = stream_.avail_out;
    const int status = inflate(&stream_, Z_NO_FLUSH);
    input = input.subspan(offeredIn - stream_.avail_in);
    step.produced = offeredOut - stream_.avail_out;
    step.ended = status == Z_STREAM_END;
    step.failed = status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR;
    return step;
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
};

// HTTP's "deflate" is meant to be zlib data, yet some servers send it raw.
int WindowFor(ContentEncoding encoding, bool raw) {
  if (encoding == ContentEncoding::Gzip) return kGzipWindow;
  return raw ? kRawDeflateWindow : kZlibOrGzipWindow;
}

std::optional<size_t> InflateHeadWith(ByteSpan body, int windowBits, std::span<uint8_t> out) {
  Inflater inflater(windowBits);
  size_t produced = 0;
  while (produced < out.size()) {
    const Inflater::Step step = inflater.Run(body, out.subspan(produced));
    produced += step.produced;
    if (step.failed && produced == 0) return std::nullopt;
    if (step.failed || step.ended || step.produced == 0) break;
  }
  if (produced == 0) return std::nullopt;
  return produced;
}

bool InflateBodyWith(ByteSpan body, int windowBits, const InflatedSink& sink, bool& anyOutput) {
  Inflater inflater(windowBits);
  std::array<uint8_t, 16384> piece;
  while (true) {
    const size_t before = body.size();
    const Inflater::Step step = inflater.Run(body, piece);
    if (step.failed) return false;
    if (step.produced > 0) {
      anyOutput = true;
      if (!sink(ByteSpan(piece.data(), step.produced))) return false;
    }
    if (step.ended) return true;
    if (step.produced == 0 && body.size() == before) return false;  // the body ends before its data
  }
}

}  // namespace

ContentEncoding ContentEncodingNamed(std::string_view name) {
  if (EqualsIgnoringAsciiCase(name, "gzip") || EqualsIgnoringAsciiCase(name, "x-gzip")) return ContentEncoding::Gzip;
  if (EqualsIgnoringAsciiCase(name, "deflate")) return ContentEncoding::Deflate;
  return ContentEncoding::None;
}

std::optional<size_t> InflateHead(ByteSpan body, ContentEncoding encoding, std::span<uint8_t> out) {
  if (encoding == ContentEncoding::None || out.empty()) return std::nullopt;
  const std::optional<size_t> produced = InflateHeadWith(body, WindowFor(encoding, false), out);
  if (produced || encoding != ContentEncoding::Deflate) return produced;
  return InflateHeadWith(body, WindowFor(encoding, true), out);
}

bool InflateBody(ByteSpan body, ContentEncoding encoding, const InflatedSink& sink) {
  if (encoding == ContentEncoding::None) return false;
  bool anyOutput = false;
  if (InflateBodyWith(body, WindowFor(encoding, false), sink, anyOutput)) return true;
  if (anyOutput || encoding != ContentEncoding::Deflate) return false;
  return InflateBodyWith(body, WindowFor(encoding, true), sink, anyOutput);
}

}  // namespace kemx
