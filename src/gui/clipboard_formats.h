#pragma once
// The two private clipboard formats, each under one MIME type: the
// registered-format form, so that on Windows the formats are shared by name.
#include <QString>

#include "shell/doc_kind.h"

namespace kemx {

inline QString PrivateFormatMime(DocKind kind) {
  return kind == DocKind::Co ? QStringLiteral("application/x-qt-windows-mime;value=\"CF_KEMCOOKIE\"")
                             : QStringLiteral("application/x-qt-windows-mime;value=\"CF_KMXVLCAGH\"");
}

}  // namespace kemx
