#pragma once

#include "platform/Engine.h"

/// Base of the game's own components.
class BaseBehaviour : public Component {
 public:
  template <class T>
  T& GetOrAddComponent() {
    return node().GetOrAddComponent<T>();
  }
};

/// Base of a plain object that is made at first use and kept for the run.
template <class T>
class Singleton : public Object {
 public:
  static Ref<T> Instance() { return &app().Static<T>(); }
};

/// Base of a component of which the first one created is `Instance` for as long as it lives. A second one
/// removes itself.
template <class T>
class ComponentSingleton : public BaseBehaviour {
 public:
  /// Absent until one has been created, and once it is gone.
  static const Ref<T>& Instance() { return app().Static<Slot>().instance; }

 protected:
  void OnCreate() override {
    if (Instance()) return Destroy();
    app().Static<Slot>().instance = static_cast<T*>(this);
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

/// Base of the managers, which start-up initialises in a fixed order.
template <class T>
class BaseManager : public ComponentSingleton<T> {
 public:
  virtual void InitManager() {}
  virtual void ResetManager() {}
};
