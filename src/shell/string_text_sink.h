#pragma once
// A TextSink that collects the text in a string (the clipboard's copy).
#include <string>

#include "shell/text_sink.h"

namespace kemx {

class StringTextSink final : public TextSink {
 public:
  explicit StringTextSink(std::string& text) : text_(text) {}
  bool Write(std::string_view text) override {
    text_ += text;
    return true;
  }

 private:
  std::string& text_;
};

}  // namespace kemx
