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
    case ErrorCode::Interrupted:
      return {};
  }
  return {};
}

}  // namespace kemx
