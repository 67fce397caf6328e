#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

/// Base of everything that can be referred to across frames, or can own something that happens later.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

 protected:
  /// Makes every `Ref` to this object absent, ahead of its destructor.
  void Expire() { _life.reset(); }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowAbsentRef(const std::type_info& pointerType);

/// Points at an object without keeping it alive, and reads as absent once the object is gone.
/// Following an absent one throws, which costs one callback rather than the run.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _life = static_cast<const Object*>(target)->_life;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _target(other.get()), _life(other._life) {}

  T* get() const { return _life.expired() ? nullptr : _target; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (_life.expired()) ThrowAbsentRef(typeid(T*));
    return *_target;
  }
  explicit operator bool() const { return !_life.expired(); }

  /// The same object as a more derived type; absent when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* _target = nullptr;
  std::weak_ptr<const void> _life;
};

/// The object that a tween, timer, routine or subscription ends with. Usually `this`.
using Owner = Ref<const Object>;
