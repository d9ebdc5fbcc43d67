#pragma once
// Whether a change of a cache must be refused: the file was changed on disk
// since it was loaded, or the browser ("opera.exe") is running.
#include "shell/process_lister.h"

namespace kemx {

// 1 when the change must be refused, 0 when it may go ahead. With file
// protection off nothing is refused.
int BrowserIsRunning(int changedFlag, bool fileProtectionOff, ProcessLister& lister);

}  // namespace kemx
