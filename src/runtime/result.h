// The outcome of an operation that can fail: a value, or a message saying what was wrong and of
// which kind, for a caller that decides by it (a network failure is retried, a corrupt download
// is not). Readers of files and downloads return it instead of throwing.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace quorlin {

enum class ErrorKind {
  BadInput,  // malformed or unacceptable input: a corrupt file, a value a field cannot take
  NotFound,  // no such name, file or record
  Network,   // the request did not get an answer
  Storage,   // the device would not read or write
};

struct Error {
  std::string message;
  ErrorKind kind = ErrorKind::BadInput;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : data_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return data_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only when ok().
  const T& value() const& {
    assert(ok());
    return std::get<0>(data_);
  }
  T& value() & {
    assert(ok());
    return std::get<0>(data_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(data_));
  }
  // The message; only when !ok().
  const std::string& error() const {
    assert(!ok());
    return std::get<1>(data_).message;
  }
  ErrorKind errorKind() const {
    assert(!ok());
    return std::get<1>(data_).kind;
  }

 private:
  std::variant<T, Error> data_;
};

// Success or an error, for calls that return nothing.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error.message)), kind_(error.kind), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }
  // Only when !ok().
  ErrorKind errorKind() const { return kind_; }

 private:
  std::string error_;
  ErrorKind kind_ = ErrorKind::BadInput;
  bool failed_ = false;
};

}  // namespace quorlin
