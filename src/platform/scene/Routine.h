#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

/// Where in a frame routines are looked at.
enum class RoutinePhase { AfterUpdate, EndOfFrame };

class Wait;

/// A coroutine that runs at once up to its first wait and then across frames. Hand it to `Run`, or `co_await`
/// it from another. Write one as a member function with parameters by value, never as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait* wait = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool done() const { return _handle.done(); }
  /// Resumes it when what it waits for has come.
  void Step(RoutinePhase phase);
  /// Throws the exception that ended it, if one did.
  void Rethrow() const;

 private:
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// Something a routine can `co_await`.
class Wait {
 public:
  virtual bool IsOver(RoutinePhase phase) = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) { routine.promise().wait = this; }
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

/// Waits for so much game time, and at least until the next frame.
class Seconds final : public Wait {
 public:
  explicit Seconds(double seconds);
  bool IsOver(RoutinePhase phase) override;

 private:
  double _end;
  std::int64_t _frame;
};

inline Seconds NextFrame() { return Seconds(0); }

/// Waits until this frame's tweens have run.
class EndOfFrame final : public Wait {
 public:
  bool IsOver(RoutinePhase phase) override { return phase == RoutinePhase::EndOfFrame; }
};

/// Waits until a condition holds, looking at once and then every frame.
template <class Condition>
class Until final : public Wait {
  // g++ 12 destroys a lambda's captures twice when it is written inside a co_await.
  static_assert(std::is_trivially_destructible_v<Condition>,
                "Capture by reference: a routine's locals stay put.");

 public:
  explicit Until(Condition condition) : _condition(condition) {}
  bool await_ready() { return static_cast<bool>(_condition()); }
  bool IsOver(RoutinePhase phase) override { return phase == RoutinePhase::AfterUpdate && await_ready(); }

 private:
  Condition _condition;
};

/// Runs another routine to its end, and passes on its exception.
class NestedRoutine final : public Wait {
 public:
  explicit NestedRoutine(Routine routine) : _routine(std::move(routine)) {}
  bool await_ready() const { return _routine.done(); }
  void await_resume() const { _routine.Rethrow(); }
  bool IsOver(RoutinePhase phase) override {
    _routine.Step(phase);
    return _routine.done();
  }

 private:
  Routine _routine;
};

inline NestedRoutine operator co_await(Routine&& routine) { return NestedRoutine(std::move(routine)); }
