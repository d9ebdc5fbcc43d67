#include "list_window_factory.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

#include "formats/row_formatters.h"
#include "list_title.h"
#include "mdi_layout.h"
#include "document/record_index_builder.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"

namespace kemx {

QIcon ListWindowIcon(DocKind kind) {
  switch (kind) {
    case DocKind::VL: return QIcon(QStringLiteral(":/icons/opv.png"));
    case DocKind::GH: return QIcon(QStringLiteral(":/icons/oph.png"));
    case DocKind::Co: return QIcon(QStringLiteral(":/icons/opco.png"));
    case DocKind::Ca: return QIcon(QStringLiteral(":/icons/opc.png"));
  }
  return {};
}

ListWindowFactory::ListWindowFactory(QMdiArea& area, MdiWindowCommands& windows, Settings& settings,
                                     const DisplayResources& display, const FormatContext& formatContext,
                                     MessageSink& sink)
    : area_(area), windows_(windows), settings_(settings), display_(display), formatContext_(formatContext), sink_(sink) {}

ListWindowWidget* ListWindowFactory::Create(LoadedDocument document, const std::filesystem::path& path,
                                            std::string_view fileTitle) {
  const DocKind kind = document.kind;
  std::unique_ptr<RowFormatter> formatter = MakeRowFormatter(kind, formatContext_);
  if (!formatter) {
    ShowMessage(sink_, text::kCannotCreateWindow, fileTitle);
    return nullptr;
  }
  std::optional<RecordIndex> index =
      BuildRecordIndex(kind, ByteSpan(document.image), document.size, document.count, *formatter);
  if (!index) {
    ShowMessage(sink_, text::kOutOfMemory, fileTitle);
    return nullptr;
  }
  ListViewSource source;
  if (kind == DocKind::GH) {
    source.historyOrder = HistoryOrder(*index, document.count, ByteSpan(document.image), *formatter);
    if (source.historyOrder == 0) {
      ShowMessage(sink_, text::kOutOfMemory, fileTitle);
      return nullptr;
    }
  }
  source.document.kind = kind;
  source.document.image = std::move(document.image);
  source.document.index = std::move(*index);
  source.document.recordCount = document.count;
  source.document.size = document.size;
  source.filePath = path;
  source.fileTime = document.fileTime;

  const bool maximise = windows_.ActiveIsMaximised();
  const bool firstWindow = windows_.ChildWindowCount() == 0;
  auto* widget = new ListWindowWidget(std::move(source), std::move(formatter), settings_, display_, windows_, sink_,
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
