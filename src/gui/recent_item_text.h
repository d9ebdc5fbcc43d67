#pragma once
// The recent-file items of the ファイル menu, named after their files.
#include <QString>
#include <string_view>

namespace kemx {

// The item's text of the table, in the language of the interface, then
// " — " and the name of the remembered file (`lastFile` as the settings hold
// it, "\" or "/" before the name; "&" doubled, so it is no mnemonic). The
// text alone while the setting names no file.
QString RecentItemText(int command, std::string_view lastFile);

}  // namespace kemx
