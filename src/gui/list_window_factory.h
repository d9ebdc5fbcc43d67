#pragma once
// Creates the list window for a loaded document: its formatter and index,
// the shortened title, the kind's icon and the placement.
#include <QMdiArea>
#include <filesystem>
#include <string_view>

#include "display_font.h"
#include "formats/format_context.h"
#include "formats/loaded_document.h"
#include "list_window_widget.h"
#include "mdi_window_commands.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace kemx {

class ListWindowFactory {
 public:
  ListWindowFactory(QMdiArea& area, MdiWindowCommands& windows, Settings& settings, const DisplayResources& display,
                    const FormatContext& formatContext, MessageSink& sink);

  // Nothing when the window cannot be made: the failure is reported with
  // `fileTitle` and the document is dropped.
  ListWindowWidget* Create(LoadedDocument document, const std::filesystem::path& path, std::string_view fileTitle);

 private:
  void Place(QMdiSubWindow& sub, bool maximise, bool firstWindow);

  QMdiArea& area_;
  MdiWindowCommands& windows_;
  Settings& settings_;
  const DisplayResources& display_;
  const FormatContext& formatContext_;
  MessageSink& sink_;
  int created_ = 0;  // windows made so far: the next cascade position
};

// The icon of a kind's list windows (OPV, OPH, OPCO, OPC).
QIcon ListWindowIcon(DocKind kind);

}  // namespace kemx
