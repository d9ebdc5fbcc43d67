#include "formats/loaded_document.h"

namespace kemx {

Messages LoadMessages(const LoadResult& result) {
  if (result) return result->notices;
  const ErrorCode code = result.GetError().code;
  if (code == ErrorCode::Cancelled || code == ErrorCode::NoCachedFiles) return {};
  return {ErrorText(result.GetError())};
}

}  // namespace kemx
