#pragma once
// What opening and restoring need from the frame.
#include <filesystem>
#include <string_view>

#include "formats/loaded_document.h"
#include "shell/doc_kind.h"

namespace kemx {

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  // Child windows of the MDI area (list windows, minimised ones included).
  virtual int ChildWindowCount() const = 0;
  // The kind's loader, with progress and cancel where the kind has them.
  virtual LoadResult Load(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle) = 0;
  // Creates the list window; a failure is reported with `fileTitle` and the document dropped.
  virtual void CreateListWindow(LoadedDocument document, const std::filesystem::path& path,
                                std::string_view fileTitle) = 0;
};

}  // namespace kemx
