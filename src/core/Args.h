#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Ref.h"

/// One positional argument of a panel, a panel's result or an event: a plain value or a reference to an
/// object.
class Arg {
 public:
  Arg() = default;
  Arg(const char* text) : _value(std::string(text)) {}
  template <class T>
  Arg(T value) {
    if constexpr (std::is_convertible_v<T, Ref<Object>>) {
      _object = value;
    } else {
      _value = std::move(value);
    }
  }

  /// Whether it is a plain value of exactly this type.
  template <class T>
  bool Is() const {
    return _value.type() == typeid(T);
  }
  /// Throws unless `Is<T>()`.
  template <class T>
  T Get() const {
    return std::any_cast<T>(_value);
  }
  /// The object it refers to; absent when that is no T, or is gone.
  template <class T>
  Ref<T> As() const {
    return _object.As<T>();
  }

 private:
  std::any _value;
  Ref<Object> _object;
};

using Args = std::vector<Arg>;
