#include "export/export_file.h"

#include "shell/file_helpers.h"

namespace kemx {

TextSaveResult ExportToFile(const std::filesystem::path& target, std::string_view fileTitle, ExportFormat format,
                            const ExportSource& source) {
  return SaveTextFile(target, fileTitle, [&](TextSink& sink) { return ExporterFor(format).Write(source, sink); });
}

std::string ExportProposal(const std::filesystem::path& filePath) {
  std::string name = PathText(filePath.filename());
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name + ".csv";
}

}  // namespace kemx
