/*
 * Cuts the remembered path down to its last component and joins it to the item's menu text.
 */
#include "recent_item_text.h"

#include "menu_table.h"

namespace kemx {

QString RecentItemText(int command, std::string_view lastFile) {
  const QString text = MenuText(MenuItemText(command));
  const size_t separator = lastFile.find_last_of("\\/");
  const std::string_view name = separator == std::string_view::npos ? lastFile : lastFile.substr(separator + 1);
  // A path ending in a separator has no name left.
  if (name.empty()) return text;
  return text + QStringLiteral(" — ") +
         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace kemx
