#include "shell/browser_guard.h"

#include "shell/ascii_case.h"

namespace kemx {

int BrowserIsRunning(int changedFlag, bool fileProtectionOff, ProcessLister& lister) {
  if (fileProtectionOff) return 0;
  if (changedFlag != 0) return 1;
  for (const std::string& name : lister.ProgramFileNames())
    if (EqualsIgnoringAsciiCase(name, "opera.exe")) return 1;
  return 0;
}

}  // namespace kemx
