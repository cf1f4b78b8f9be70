#pragma once
// A value or the message saying why there is none: the one error shape for
// loading and parsing (skeletons, fighter data, stages, tables, scenes).
// A loader that refuses its input returns one; the message is for people
// (engine/core/json_reader.h gives the wording of a refused JSON file).
//
//   Result<SkeletonData> data = LoadSkeletonData("Skeletons/humanoid");
//   if (!data) Log::Error(data.error());
//   return Result<int>::Ok(3);   return Result<int>::Fail("why not");

#include <string>
#include <utility>
#include <variant>

namespace engine {

template <class T>
class Result {
 public:
  /// A successful result holding `value`.
  static Result Ok(T value) { return Result(std::in_place_index<0>, std::move(value)); }
  /// A failed result carrying `message` (never empty in practice: it is shown to people).
  static Result Fail(std::string message) { return Result(std::in_place_index<1>, std::move(message)); }

  [[nodiscard]] bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  /// The value; only when ok().
  [[nodiscard]] T& value() & { return std::get<0>(state_); }
  [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
  [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
  /// The message; empty when ok().
  [[nodiscard]] const std::string& error() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<1>(state_);
  }

 private:
  template <std::size_t I, class V>
  Result(std::in_place_index_t<I> index, V&& v) : state_(index, std::forward<V>(v)) {}
  std::variant<T, std::string> state_;
};

}  // namespace engine
