#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/assets/Fields.h"

namespace Sablecrest {

/// Holds one value so that it can be written as a JSON object, under "value". The value may be a bool,
/// number, enumeration, string or `Json`, or a vector of these.
template <class T>
class SerializableWrapper {
 public:
  explicit SerializableWrapper(T wrapped) : value(std::move(wrapped)) {}

  /// Throws `DataError` for a value of another kind.
  static SerializableWrapper Read(const Json& object) {
    return SerializableWrapper(Decode<T>(object["value"]));
  }
  Json Write() const { return Json::Members{{"value", Encode(value)}}; }
  const T& Value() const { return value; }

 private:
  template <class V>
  static Json Encode(const V& plain) {
    if constexpr (field::List<V>) {
      Json::Array items;
      for (const typename V::value_type& item : plain) items.push_back(Encode(item));
      return items;
    } else if constexpr (std::is_enum_v<V>) {
      return static_cast<int>(plain);
    } else {
      return plain;
    }
  }

  template <class V>
  static V Decode(const Json& json) {
    if constexpr (field::List<V>) {
      V items;
      for (const Json& item : json.AsArray()) items.push_back(Decode<typename V::value_type>(item));
      return items;
    } else if constexpr (std::is_same_v<V, Json>) {
      return json;
    } else if constexpr (std::is_same_v<V, std::string>) {
      return json.AsString();
    } else if constexpr (std::is_same_v<V, bool>) {
      return json.AsBool();
    } else if constexpr (std::is_floating_point_v<V>) {
      return static_cast<V>(json.AsDouble());
    } else {
      return static_cast<V>(json.AsInt64());
    }
  }

  T value;
};

namespace Serialization {

template <class T>
std::string ToJson(T value) {
  return SerializableWrapper<T>(std::move(value)).Write().Dump();
}

template <class T>
T FromJson(std::string_view json) {
  return SerializableWrapper<T>::Read(Json::Parse(json)).Value();
}

}  // namespace Serialization
}  // namespace Sablecrest
