#pragma once
// The two private clipboard formats, each under one MIME type: the
// registered-format form, so that on Windows the formats are shared by name.
#include <QString>
#include <string_view>

namespace kemx {

inline QString PrivateFormatMime(std::string_view formatName) {
  return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
      .arg(QString::fromUtf8(formatName.data(), static_cast<qsizetype>(formatName.size())));
}

}  // namespace kemx
