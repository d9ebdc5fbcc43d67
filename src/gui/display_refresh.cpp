#include "display_refresh.h"

#include <QApplication>
#include <QWidget>

namespace kemx {

void RefreshDisplayResources(DisplayResources& display, const Settings& settings) {
  display.font = MakeDisplayFont(settings);
  display.metrics = MetricsOf(display.font);
  display.cellDecoder.SetCharset(settings.fCharset);
  display.cellDecoder.SetUnicodeDisplay(settings.unicodeDisplay != 0);
}

void RepaintAllWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    window->update();
    for (QWidget* child : window->findChildren<QWidget*>()) child->update();
  }
}

}  // namespace kemx
