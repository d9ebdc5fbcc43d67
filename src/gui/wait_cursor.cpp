#include "wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kemx {

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace kemx
