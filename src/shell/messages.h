#pragma once
// The one way of reporting to the user. Core code returns formatted texts;
// the caller passes them to a MessageSink (the gui shows a warning box titled
// "KEMX", tests record the text).
#include <string>
#include <string_view>
#include <vector>

namespace kemx {

using Messages = std::vector<std::string>;

// Formats a message text with one string argument: "%s" takes the argument,
// "%%" gives "%". The result is cut to the 327 bytes of the message buffer,
// never inside a UTF-8 sequence. The format is first put into the words of
// the interface where a program has said how (SetMessageWords).
std::string FormatMessage(std::string_view format, std::string_view argument);

// The words of the interface for a Japanese format (the one id of each
// message), or the format itself; called from any thread.
using MessageWords = std::string (*)(std::string_view format);
// Without a call (the tools, the tests of the core) the formats stay Japanese.
void SetMessageWords(MessageWords words);

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Show(const std::string& text) = 0;
};

void ShowMessage(MessageSink& sink, std::string_view format, std::string_view argument);
void ShowMessages(MessageSink& sink, const Messages& texts);

}  // namespace kemx
