#pragma once
// What opening and restoring need from the frame.
#include <filesystem>
#include <string_view>

#include "document/open_document.h"
#include "shell/doc_kind.h"

namespace kemx {

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  // Child windows of the MDI area (list windows, minimised ones included).
  virtual int ChildWindowCount() const = 0;
  // Opens the file, with progress and cancel where the kind has them.
  virtual OpenOutcome OpenFile(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                               std::string_view noCachedFilesPlace) = 0;
  // Creates the list window that shows `document`.
  virtual void CreateListWindow(OpenedDocument document, const std::filesystem::path& path) = 0;
};

}  // namespace kemx
