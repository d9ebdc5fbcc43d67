#pragma once
// The browser guard's view of the running programs: the program file names
// (without folders) of the processes that own a window.
#include <string>
#include <vector>

namespace kemx {

class ProcessLister {
 public:
  virtual ~ProcessLister() = default;
  virtual std::vector<std::string> ProgramFileNames() = 0;
};

}  // namespace kemx
