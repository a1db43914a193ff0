#pragma once
// A value or the error text the page will see. std::expected is not in
// this toolchain's library (GCC 12), so this is the small stand-in.
#include <string>
#include <utility>
#include <variant>

namespace qmh {

template <typename E = std::string>
struct Failure {
  E error;
};

template <typename E>
Failure(E) -> Failure<E>;
inline Failure<std::string> fail(std::string text) { return {std::move(text)}; }

template <typename T, typename E = std::string>
class Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <typename F>
  Result(Failure<F> failure) : state_(std::in_place_index<1>, E(std::move(failure.error))) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const E& error() const { return std::get<1>(state_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

 private:
  std::variant<T, E> state_;
};

// For operations that succeed with no value.
struct Done {};
using Status = Result<Done>;
inline Status done() { return Done{}; }

}  // namespace qmh
