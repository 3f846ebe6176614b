// The outcome of a platform call that can fail: a value, or an error message for the caller to
// report. A failure is never taken for success: reading the value of an error is a fault.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace quorlin {

struct Error {
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : data_(std::move(value)) {}
  Result(Error error) : data_(std::move(error)) {}

  bool ok() const { return data_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const& { assert(ok()); return std::get<0>(data_); }
  T& value() & { assert(ok()); return std::get<0>(data_); }
  T&& value() && { assert(ok()); return std::get<0>(std::move(data_)); }
  const std::string& error() const { assert(!ok()); return std::get<1>(data_).message; }

 private:
  std::variant<T, Error> data_;
};

// Success or an error, for calls that return nothing.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error.message)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace quorlin
