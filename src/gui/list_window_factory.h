#pragma once
// Creates the list window for an opened document: the shortened title, the
// kind's icon and the placement.
#include <QMdiArea>
#include <filesystem>

#include "display_font.h"
#include "document/open_document.h"
#include "list_window_widget.h"
#include "mdi_window_commands.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace kemx {

class ListWindowFactory {
 public:
  ListWindowFactory(QMdiArea& area, MdiWindowCommands& windows, Settings& settings, const DisplayResources& display,
                    MessageSink& sink);

  ListWindowWidget* Create(OpenedDocument document, const std::filesystem::path& path);

 private:
  void Place(QMdiSubWindow& sub, bool maximise, bool firstWindow);

  QMdiArea& area_;
  MdiWindowCommands& windows_;
  Settings& settings_;
  const DisplayResources& display_;
  MessageSink& sink_;
  int created_ = 0;  // windows made so far: the next cascade position
};

// The icon of a kind's list windows (OPV, OPH, OPCO, OPC).
QIcon ListWindowIcon(DocKind kind);

}  // namespace kemx
