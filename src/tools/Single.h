#pragma once

#include <memory>

#include "platform/scene/App.h"
#include "platform/scene/Node.h"

namespace Sablecrest {

/// Base of the library's plain singletons: made and initialised at first use, kept for the run.
template <class T>
class Single : public Object {
 public:
  static T& Inst() {
    std::unique_ptr<T>& inst = app().Static<Slot>().inst;
    if (!inst) {
      inst = std::make_unique<T>();
      static_cast<Single&>(*inst).Initialization();
    }
    return *inst;
  }

  /// A further set-up step, for users to call.
  virtual void Setup() {}

 protected:
  virtual void Initialization() {}

 private:
  struct Slot {
    std::unique_ptr<T> inst;
  };
};

/// The node that the component singletons share; made when the scene has none.
Node& SingletonNode();

/// Base of the library's component singletons: added to `SingletonNode` at first use. A second one destroys
/// the node it was put on.
template <class T>
class ComponentSingle : public Component {
 public:
  static T& Inst() {
    Ref<T>& inst = app().Static<Slot>().inst;
    if (!inst) inst = &SingletonNode().GetOrAddComponent<T>();
    return *inst;
  }

  /// A further set-up step, for users to call.
  virtual void Setup() {}

 protected:
  virtual void Initialization() {}

  void OnCreate() final {
    Ref<T>& inst = app().Static<Slot>().inst;
    if (inst && inst != static_cast<T*>(this)) return node().Destroy();
    inst = static_cast<T*>(this);
    Initialization();
  }

 private:
  struct Slot {
    Ref<T> inst;
  };
};

}  // namespace Sablecrest
