#pragma once
// The questions asked before something is lost: message boxes in the program,
// a fake in tests.
#include <cstddef>
#include <string>

namespace kemx {

enum class CloseAnswer { Save, Discard, Cancel };

class QuestionPort {
 public:
  virtual ~QuestionPort() = default;
  // An edited window is closing; `windowTitle` is the one it shows.
  virtual CloseAnswer AskSaveBeforeClosing(const std::string& windowTitle) = 0;
  // True when the user agrees to delete `fileCount` cached files from the disk.
  virtual bool ConfirmDeleteFiles(size_t fileCount) = 0;
};

}  // namespace kemx
