/*
 * Builds message texts from a format and one argument, then hands them to a sink. The format first
 * passes through the installed word function, if there is one; the filled-in text is cut last, so
 * the limit covers the argument too.
 */
#include "shell/messages.h"

#include <atomic>

namespace kemx {
namespace {

constexpr size_t kMessageBufferSize = 328;

std::atomic<MessageWords> installedWords{nullptr};

// Cuts at the last UTF-8 character boundary at or before `limit`.
void CutAtCharacter(std::string& text, size_t limit) {
  if (text.size() <= limit) return;
  // `end` is the first byte dropped; while it continues a character, the cut moves back. A
  // three-byte character at 326 to 328 with limit 327 leaves 326 bytes.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
}

}  // namespace

void SetMessageWords(MessageWords words) { installedWords.store(words); }

std::string FormatMessage(std::string_view japaneseFormat, std::string_view argument) {
  // Loaded once, so the test and the call see the same pointer.
  const MessageWords words = installedWords.load();
  const std::string translated = words ? words(japaneseFormat) : std::string();
  const std::string_view format = words ? std::string_view(translated) : japaneseFormat;
  std::string text;
  text.reserve(format.size() + argument.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == 's') {
        // The argument is not scanned again: a "%s" within a file name stays as it is.
        text.append(argument);
        ++i;
        continue;
      }
      if (format[i + 1] == '%') {
        text.push_back('%');
        ++i;
        continue;
      }
    }
    text.push_back(format[i]);
  }
  CutAtCharacter(text, kMessageBufferSize - 1);
  return text;
}

void ShowMessage(MessageSink& sink, std::string_view format, std::string_view argument) {
  sink.Show(FormatMessage(format, argument));
}

void ShowMessages(MessageSink& sink, const Messages& texts) {
  for (const std::string& text : texts) sink.Show(text);
}

}  // namespace kemx
