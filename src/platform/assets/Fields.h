#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

class Asset;
class Fields;

/// An object with fields that content can set: a component or a configuration.
class Described : public Object {
 public:
  virtual void Describe(Fields&) {}
};

/// Declares the members that content sets, under their own names less a leading underscore. This one
/// declaration serves loading, copying and checking. Goes last in the class.
///
/// A member may be a bool, number, string, `Vec2`, `Color`, `Edges`, an enumeration with `ENUM_NAMES`, a
/// record with `RECORD_FIELDS`, a `Ref` to an asset (by path), a `Ref` to a node or component, or a vector of
/// these. A node or component is named by its node: "." is the component's own, and a name is looked for
/// below that, then further and further out in the template. When the template says nothing, the field's own
/// name is looked for, and finding none is an error unless the member is an `OptionalRef`.
#define FIELDS(Base, ...)                      \
 public:                                       \
  void Describe(Fields& fields) override {     \
    Base::Describe(fields);                    \
    fields.Declare(#__VA_ARGS__, __VA_ARGS__); \
  }

/// `FIELDS` in the .cpp of a class that declares `Describe` itself, for classes that refer to each other.
#define DEFINE_FIELDS(Type, Base, ...)         \
  void Type::Describe(Fields& fields) {        \
    Base::Describe(fields);                    \
    fields.Declare(#__VA_ARGS__, __VA_ARGS__); \
  }

/// `FIELDS` for a plain record that is written inside another object.
#define RECORD_FIELDS(...) \
  void Describe(Fields& fields) { fields.Declare(#__VA_ARGS__, __VA_ARGS__); }

/// Lets content name a component or configuration class. Goes in the class's .cpp, outside any namespace.
#define REGISTER_TYPE(Type) REGISTER_TYPE_AT(Type, __LINE__)
#define REGISTER_TYPE_AT(Type, line) REGISTER_TYPE_NUMBERED(Type, line)
#define REGISTER_TYPE_NUMBERED(Type, line)               \
  static const bool kRegistered##line = Types::Register( \
      #Type, typeid(Type), []() -> std::unique_ptr<Described> { return std::make_unique<Type>(); })

/// The classes that content can name.
namespace Types {

using Factory = std::unique_ptr<Described> (*)();
bool Register(std::string_view name, const std::type_info& type, Factory factory);
/// Both throw `DataError` for a class that is not registered.
std::unique_ptr<Described> Make(std::string_view name);
std::unique_ptr<Described> MakeAnother(const Described& like);

}  // namespace Types

/// A reference to a node or component that a template may leave out.
template <class T>
struct OptionalRef : Ref<T> {
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// Finds what the references in some content mean.
class Resolver {
 public:
  /// Gives the object as the wanted type, or null.
  using Cast = Object* (*)(Object*);

  /// An asset by its path, or a configuration written in place. Throws when there is none.
  virtual Object& FindAsset(const Json& reference) = 0;
  /// The named node, or the first of its components, that `cast` accepts.
  virtual Object* FindInScene(std::string_view /*name*/, Cast) { return nullptr; }
  /// What a reference of an original becomes in its copy.
  virtual Object* Counterpart(Object* original) { return original; }

 protected:
  ~Resolver() = default;
};

/// The declared fields of one object.
class Fields {
 public:
  template <class T>
  static Fields Of(T& object) {
    Fields fields;
    object.Describe(fields);
    return fields;
  }

  template <class... T>
  void Declare(std::string_view names, T&... members) {
    (Add(TakeName(names), &members, &LoadMember<T>, &CopyMember<T>), ...);
  }

  /// Sets the fields from an object's members. Throws `DataError` for a member that is no field.
  void Load(const Json& object, Resolver& resolver) const;
  /// `original` is of an object of the same class.
  void CopyFrom(const Fields& original, Resolver& resolver) const;

 private:
  using Loader = void (*)(void* member, std::string_view name, const Json& value, Resolver&);
  using Copier = void (*)(void* member, void* original, Resolver&);
  struct Field {
    std::string_view name;
    void* member;
    Loader load;
    Copier copy;
  };

  template <class T>
  static void LoadMember(void* member, std::string_view name, const Json& value, Resolver& resolver);
  template <class T>
  static void CopyMember(void* member, void* original, Resolver& resolver);
  void Add(std::string_view name, void* member, Loader load, Copier copy);

  std::vector<Field> _fields;
};

/// How each kind of field is read and copied.
namespace field {

void Read(bool& field, const Json& value, Resolver&);
void Read(int& field, const Json& value, Resolver&);
void Read(float& field, const Json& value, Resolver&);
void Read(std::string& field, const Json& value, Resolver&);
void Read(Vec2& field, const Json& value, Resolver&);
void Read(Color& field, const Json& value, Resolver&);
void Read(Edges& field, const Json& value, Resolver&);
[[noreturn]] void ThrowMismatch(std::string_view reference, const std::type_info& wanted);

template <class T>
concept Record = requires(T record, Fields& fields) {
  record.Describe(fields);
};
template <class T>
concept Reference = requires(T ref) {
  ref.get();
};
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Object* CastTo(Object* object) {
  return dynamic_cast<T*>(object);
}

template <class T>
void Read(T& field, const Json& value, Resolver& resolver) {
  if constexpr (std::is_enum_v<T>) {
    const auto member = ParseEnum<T>(value.AsString());
    if (!member) ThrowMismatch(value.AsString(), typeid(T));
    field = *member;
  } else if constexpr (Record<T>) {
    Fields::Of(field).Load(value, resolver);
  } else if constexpr (List<T>) {
    field.clear();
    for (const Json& item : value.AsArray()) Read(field.emplace_back(), item, resolver);
  } else {
    using Target = std::remove_pointer_t<decltype(field.get())>;
    if (value.isNull()) return;
    if constexpr (std::is_base_of_v<Asset, Target>) {
      field = dynamic_cast<Target*>(&resolver.FindAsset(value));
    } else {
      field = static_cast<Target*>(resolver.FindInScene(value.ToText(), CastTo<Target>));
    }
    if (!field) ThrowMismatch(value.ToText(), typeid(Target));
  }
}

/// Wires a node or component that the content left unsaid to the node named like the field.
template <class T>
void ReadUnsaid(T& field, std::string_view name, Resolver& resolver) {
  if constexpr (Reference<T>) {
    using Target = std::remove_pointer_t<decltype(field.get())>;
    if constexpr (!std::is_base_of_v<Asset, Target>) {
      field = static_cast<Target*>(resolver.FindInScene("./" + std::string(name), CastTo<Target>));
      if (!field && !std::is_same_v<T, OptionalRef<Target>>) ThrowMismatch(name, typeid(Target));
    }
  }
}

template <class T>
void Copy(T& field, T& original, Resolver& resolver) {
  if constexpr (Record<T>) {
    Fields::Of(field).CopyFrom(Fields::Of(original), resolver);
  } else if constexpr (List<T>) {
    field.resize(original.size());
    for (std::size_t i = 0; i < field.size(); ++i) Copy(field[i], original[i], resolver);
  } else if constexpr (Reference<T>) {
    field = static_cast<decltype(field.get())>(resolver.Counterpart(original.get()));
  } else {
    field = original;
  }
}

}  // namespace field

template <class T>
void Fields::LoadMember(void* member, std::string_view name, const Json& value, Resolver& resolver) {
  if (value.isNull()) return field::ReadUnsaid(*static_cast<T*>(member), name, resolver);
  field::Read(*static_cast<T*>(member), value, resolver);
}

template <class T>
void Fields::CopyMember(void* member, void* original, Resolver& resolver) {
  field::Copy(*static_cast<T*>(member), *static_cast<T*>(original), resolver);
}
