#pragma once
// Errors as values: an operation gives its value, or the error it ended with
// as a code and the arguments of its message. The text is made from the code
// only where it is shown (ErrorText), so every message text stays in one place.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "shell/messages.h"

namespace kemx {

enum class ErrorCode {
  CannotOpen,   // the file's title
  TooLarge,     // the file's title
  OutOfMemory,  // what was being done (often empty)
  WriteError,   // the target's title
  Interrupted,  // a key press or Cancel: nothing to tell, the caller words it where it says anything
  NoLines,      // the file's full path
  NoCookies,    // the file's title
  ReadError,    // nothing: the bare words
  ReadErrorAt,  // the file's title, the offset as the reader writes it ("0x1f", "0X1F")
  NoCachedFiles,  // what the caller names: the loader leaves it to the caller
};

struct Error {
  ErrorCode code;
  std::vector<std::string> arguments;
};

// The message the user reads for `error`, exactly as the program words it.
std::string ErrorText(const Error& error);

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool Ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return Ok(); }

  T& Value() & { return std::get<T>(state_); }
  const T& Value() const& { return std::get<T>(state_); }
  T&& Value() && { return std::get<T>(std::move(state_)); }
  const Error& GetError() const { return std::get<Error>(state_); }

  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }

 private:
  std::variant<T, Error> state_;
};

// For operations that give nothing but success.
struct Done {};

}  // namespace kemx
