#pragma once
// A MessageSink that keeps every text shown, in order.
#include <string>
#include <vector>

#include "shell/messages.h"

namespace kemx::test {

class RecordingSink final : public MessageSink {
 public:
  std::vector<std::string> texts;
  void Show(const std::string& text) override { texts.push_back(text); }
};

}  // namespace kemx::test
