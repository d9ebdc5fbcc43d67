#include "export/export_file.h"

#include "shell/atomic_file_text_sink.h"
#include "shell/atomic_file_writer.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"

namespace kemx {

TextSaveResult ExportToFile(const std::filesystem::path& target, std::string_view fileTitle, ExportFormat format,
                            const ExportSource& source) {
  TextSaveResult result;
  std::optional<AtomicFileWriter> file = AtomicFileWriter::Create(target);
  if (!file) {
    result.messages.push_back(FormatMessage(text::kWriteError, fileTitle));
    return result;
  }
  result.created = true;
  AtomicFileTextSink sink(*file);
  if (!ExporterFor(format).Write(source, sink) || !sink.Flush() || !file->Commit())
    result.messages.push_back(FormatMessage(text::kWriteError, fileTitle));
  return result;
}

std::string ExportProposal(const std::filesystem::path& filePath) {
  std::string name = PathText(filePath.filename());
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name + ".csv";
}

}  // namespace kemx
