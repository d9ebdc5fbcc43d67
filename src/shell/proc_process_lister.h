#pragma once
// Lists the programs of this machine from /proc. Which processes own a window
// cannot be told here, so every process counts. A Windows program run through
// wine shows as the wine loader; its own name is the last part of argv[0].
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "shell/process_lister.h"

namespace kemx {

class ProcProcessLister final : public ProcessLister {
 public:
  explicit ProcProcessLister(std::filesystem::path procRoot = "/proc") : procRoot_(std::move(procRoot)) {}
  std::vector<std::string> ProgramFileNames() override;

 private:
  std::filesystem::path procRoot_;
};

}  // namespace kemx
