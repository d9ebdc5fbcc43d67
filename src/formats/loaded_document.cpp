#include "formats/loaded_document.h"

namespace kemx {

Messages LoadMessages(const LoadResult& result) {
  if (result) return result->notices;
  const ErrorCode code = result.GetError().code;
  if (code == ErrorCode::Interrupted || code == ErrorCode::NoCachedFiles) return {};
  return {ErrorText(result.GetError())};
}

}  // namespace kemx
