#include "list_window_factory.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <array>

#include "list_title.h"
#include "mdi_layout.h"
#include "shell/file_helpers.h"

namespace kemx {

QIcon ListWindowIcon(DocKind kind) {
  // In DocKind order: VL, GH, Co, Ca.
  constexpr std::array<const char*, 4> icons{":/icons/opv.png", ":/icons/oph.png", ":/icons/opco.png", ":/icons/opc.png"};
  return QIcon(QString::fromLatin1(icons[static_cast<size_t>(kind)]));
}

ListWindowFactory::ListWindowFactory(QMdiArea& area, MdiWindowCommands& windows, Settings& settings,
                                     const DisplayResources& display, MessageSink& sink)
    : area_(area), windows_(windows), settings_(settings), display_(display), sink_(sink) {}

ListWindowWidget* ListWindowFactory::Create(OpenedDocument document, const std::filesystem::path& path) {
  const DocKind kind = document.document.kind;
  ListViewSource source;
  source.document = std::move(document.document);
  source.filePath = path;
  source.fileTime = document.fileTime;
  source.historyOrder = document.historyOrder;

  const bool maximise = windows_.ActiveIsMaximised();
  const bool firstWindow = windows_.ChildWindowCount() == 0;
  auto* widget = new ListWindowWidget(std::move(source), std::move(document.formatter), settings_, display_, windows_, sink_,
                                      ShortenedTitle(TitleSource(kind, path)));
  QMdiSubWindow* sub = area_.addSubWindow(widget);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(ListWindowIcon(kind));
  Place(*sub, maximise, firstWindow);
  widget->setFocus();
  return widget;
}

void ListWindowFactory::Place(QMdiSubWindow& sub, bool maximise, bool firstWindow) {
  // Three quarters of the area, cascaded inside it (the area's own placement would put
  // a window that finds no free room partly outside).
  const QSize space = area_.viewport()->size();
  const QSize size(std::max(std::min(240, space.width()), space.width() * 3 / 4),
                   std::max(std::min(160, space.height()), space.height() * 3 / 4));
  sub.resize(size);
  sub.move(CascadePosition(created_++, size, space, sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &sub)));
  if (settings_.docTile != 0 && !maximise) {
    sub.show();
    windows_.PostTileRequest(settings_.docTile == 1 ? TileDirection::Horizontal : TileDirection::Vertical);
  } else if (maximise || (settings_.docMax != 0 && firstWindow)) {
    sub.showMaximized();
  } else {
    sub.show();
  }
}

}  // namespace kemx
