#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/base/Signal.h"

/// A timeline of tweens and calls. It plays from the next tween update until it ends, is killed or loses its
/// owner. This is only a handle: dropping it changes nothing, and an empty or spent one ignores everything.
class Sequence {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  /// After everything so far.
  Sequence& Append(Tween tween);
  /// Together with the tween last appended.
  Sequence& Join(Tween tween);
  /// At so many seconds from the start.
  Sequence& Insert(float at, Tween tween);
  Sequence& Wait(float seconds);
  /// Calls `action`, which may be absent, when everything so far is over; in a loop, each time round.
  Sequence& Call(Action action);
  Sequence& CallAt(float at, Action action);
  /// Calls `action`, which may be absent, when the sequence has ended.
  Sequence& Then(Action action);
  /// Starts over from the same values, without end.
  Sequence& Loop();
  /// Eases the whole timeline, on top of each tween's own ease.
  Sequence& Eased(Ease ease);

  /// Whether it has neither ended nor been paused.
  bool playing() const;
  Sequence& Pause();
  Sequence& Play();
  /// Puts every value back to its start, and pauses.
  Sequence& Rewind();
  /// Jumps to the end, making the calls on the way.
  void Complete();
  /// Stops where it is, without any further call.
  void Kill();

 private:
  friend class Tweens;
  struct Timeline;

  std::shared_ptr<Timeline> Live() const;

  std::weak_ptr<Timeline> _timeline;
};

/// A sequence of one tween.
inline Sequence Play(Owner owner, Tween tween) { return Sequence(std::move(owner)).Append(std::move(tween)); }

/// Advances the run's sequences.
class Tweens {
 public:
  void Update(float seconds);

 private:
  friend class Sequence;

  std::vector<std::shared_ptr<Sequence::Timeline>> _timelines;
};
