#include "shell/result.h"

#include "shell/message_texts.h"

namespace kemx {

std::string ErrorText(const Error& error) {
  const std::string argument = error.arguments.empty() ? std::string() : error.arguments.front();
  switch (error.code) {
    case ErrorCode::CannotOpen:
      return FormatMessage(text::kCannotOpen, argument);
    case ErrorCode::TooLarge:
      return FormatMessage(text::kTooLarge, argument);
    case ErrorCode::OutOfMemory:
      return FormatMessage(text::kOutOfMemory, argument);
    case ErrorCode::WriteError:
      return FormatMessage(text::kWriteError, argument);
    case ErrorCode::NoLines:
      return FormatMessage(text::kNoLines, argument);
    case ErrorCode::NoCookies:
      return FormatMessage(text::kNoCookies, argument);
    case ErrorCode::ReadError:
      return FormatMessage(text::kReadError, "");
    case ErrorCode::ReadErrorAt: {
      // Two arguments in two steps: the offset first, into the one format that is this message's id.
      const std::string offset = error.arguments.size() > 1 ? error.arguments[1] : std::string();
      return FormatMessage(FormatMessage(text::kReadErrorAt, offset), argument);
    }
    case ErrorCode::NoCachedFiles:
      return FormatMessage(text::kNoCachedFiles, argument);
    case ErrorCode::Interrupted:
      return {};
  }
  return {};
}

}  // namespace kemx
