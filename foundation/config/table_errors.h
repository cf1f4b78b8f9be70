#pragma once
// What the table searches throw when they are misused. Each error carries
// the name of the offending argument (empty when there is none) and its text.

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace fighter {

class TableError : public std::runtime_error {
 public:
  TableError(std::string paramName, const std::string& message)
      : std::runtime_error(message), paramName_(std::move(paramName)) {}
  /// The argument at fault, e.g. "index"; empty when the error names none.
  [[nodiscard]] const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

/// A required argument was absent (the record list).
class ArgumentMissingError : public TableError {
 public:
  explicit ArgumentMissingError(std::string paramName) : TableError(std::move(paramName), "Value cannot be null.") {}
};

/// A number argument lies outside what it may be.
class ArgumentOutOfRangeError : public TableError {
 public:
  ArgumentOutOfRangeError(std::string paramName, const std::string& message)
      : TableError(std::move(paramName), message) {}
};

/// The arguments together do not make sense (a range past the end).
class InvalidArgumentError : public TableError {
 public:
  explicit InvalidArgumentError(const std::string& message) : TableError({}, message) {}
};

/// A step failed while running; `inner()` holds the error that caused it.
class InvalidOperationError : public TableError {
 public:
  InvalidOperationError(const std::string& message, std::exception_ptr inner)
      : TableError({}, message), inner_(std::move(inner)) {}
  [[nodiscard]] const std::exception_ptr& inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

/// A key cannot be compared: the key field is unknown, or its value and the
/// searched value are of kinds that have no common ordering.
class KeyCastError : public TableError {
 public:
  explicit KeyCastError(const std::string& message) : TableError({}, message) {}
};

}  // namespace fighter
