#pragma once
// What sets one document kind apart, in one table per kind (kept in the
// kind's folder): its columns, clipboard format, file name rule, accepted
// headers, loader, row formatter and index rule. Code that does a thing per kind looks
// it up here instead of switching on the kind.
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "formats/format_context.h"
#include "formats/index_rules.h"
#include "formats/kind_tables.h"
#include "formats/loaded_document.h"
#include "formats/row_formatter.h"
#include "formats/tagged_record.h"
#include "shell/doc_kind.h"
#include "shell/progress.h"
#include "shell/settings.h"

namespace kemx {

struct KindTraits {
  DocKind kind;
  KindTable columns;                // titles, alignment, contents and file order key
  const char* clipboardFormatName;  // the private clipboard format of its records
  bool (*isFileName)(std::string_view name);              // the file name rule, ignoring case
  std::span<const AcceptedFileHeader> acceptedHeaders;    // empty for a text file
  LoadResult (*load)(const std::filesystem::path& path, std::string_view fileTitle, const Settings& settings,
                     ProgressPort& progress);
  // The formatter keeps a reference to the context, which must outlive it;
  // `historyLayout` is the one a global history was loaded in.
  std::unique_ptr<RowFormatter> (*makeFormatter)(const FormatContext& context, HistoryLayout historyLayout);
  IndexRule indexRule;  // where the records of a loaded image start
};

const KindTraits& TraitsOf(DocKind kind);

// The kind whose file name rule `name` meets: DCACHE4.URL or *.url a cache,
// COOKIES4.DAT or *.txt cookies, GLOBAL.DAT or global_history.dat global
// history, VLINK4.DAT visited links; nothing otherwise.
std::optional<DocKind> DocKindFromFileName(std::string_view name);

}  // namespace kemx
