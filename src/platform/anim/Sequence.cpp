/*
 * Plays timelines of tweens and calls. A `Sequence` builds and steers its timeline through a weak
 * pointer, while the run's `Tweens` holds the owning one. `Tweens::Update` advances each playing
 * timeline, then drops those whose owner is gone. `Advance` turns the elapsed time into a position
 * and runs the steps due there; at the end it either finishes or, in a loop, resets and carries
 * on.
 */
#include "platform/anim/Sequence.h"

#include <algorithm>
#include <list>

#include "platform/scene/App.h"

namespace {

// Frame times that add up to a length on paper fall a hair short of it in floating point.
constexpr double kSlack = 1e-5;

}  // namespace

struct Sequence::Timeline {
  struct Step {
    enum class State { Waiting, Running, Done };

    double start;
    std::optional<Tween> tween;
    Action call;
    State state = State::Waiting;
  };

  /// Absent once the sequence has ended or been killed, too.
  Owner owner;
  /// By start time. A list, because a call may add steps while they are walked.
  std::list<Step> steps;
  std::vector<Action> completions;
  // Where `Join` puts its tween. Waits and calls leave it alone.
  double lastAppended = 0;
  double length = 0;
  double elapsed = 0;
  Ease ease = Ease::Linear;
  bool loops = false;
  bool paused = false;

  bool playing() const { return owner && !paused; }

  void Add(Step step) {
    length = std::max(length, step.start + (step.tween ? step.tween->seconds() : 0));
    // Goes after steps with the same start, so those run in the order they were added.
    steps.insert(std::ranges::upper_bound(steps, step.start, {}, &Step::start), std::move(step));
  }

  void Advance(double seconds) {
    elapsed += seconds;
    while (playing()) {
      const bool atEnd = elapsed + kSlack >= length;
      // At the end the exact length is used, whatever the ease. Before it, an `InQuad` timeline of
      // length 2 stands at 0.5 when 1 second has passed.
      RunStepsUpTo(atEnd                  ? length
                   : ease == Ease::Linear ? elapsed
                                          : length * Evaluate(ease, elapsed / length));
      if (!atEnd || !playing()) return;
      // A loop without length ends here, as it would otherwise go round forever.
      if (!loops || length <= 0) return End();
      // Keeps what is left of the frame: with length 1, an elapsed 2.5 plays two whole rounds and
      // stops at 0.5 in the third.
      elapsed -= length;
      Reset();
    }
  }

  void RunStepsUpTo(double time) {
    for (Step& step : steps) {
      // The steps are sorted, so the first one not yet due ends the walk. So does a call that
      // pauses or kills the sequence.
      if (step.start > time + kSlack || !playing()) return;
      if (step.state == Step::State::Done) continue;
      // A tween of no length is over as soon as it is reached, so the division below never meets
      // zero.
      const bool over = !step.tween || time + kSlack >= step.start + step.tween->seconds();
      // Set before the step runs, so that a call which completes its own sequence isn't made
      // twice.
      step.state = over ? Step::State::Done : Step::State::Running;
      app().Guard([&] {
        if (step.tween)
          step.tween->Apply(over ? 1 : static_cast<float>((time - step.start) / step.tween->seconds()));
        Invoke(step.call);
      });
    }
  }

  /// Last step first, so that each value ends up as its first tween found it.
  void Reset() {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
      // A waiting tween is left out, because `Apply` would fix its start at the present value.
      if (step->tween && step->state != Step::State::Waiting) step->tween->Apply(0);
      step->state = Step::State::Waiting;
    }
  }

  void End() {
    // Cleared first, so that the handle is already spent when the completions run and can't add to
    // the list being walked.
    owner = nullptr;
    for (const Action& action : completions) app().Guard([&] { Invoke(action); });
  }
};

Sequence::Sequence(Owner owner) {
  _timeline = app().tweens()._timelines.emplace_back(std::make_shared<Timeline>(Timeline{std::move(owner)}));
}

std::shared_ptr<Sequence::Timeline> Sequence::Live() const {
  auto timeline = _timeline.lock();
  return timeline && timeline->owner ? timeline : nullptr;
}

Sequence& Sequence::Append(Tween tween) {
  // Appending 1 second, joining 2 and appending again puts the tweens at 0, 0 and 2.
  if (const auto timeline = Live()) timeline->lastAppended = timeline->length;
  return Join(std::move(tween));
}

Sequence& Sequence::Join(Tween tween) {
  if (const auto timeline = Live()) timeline->Add({timeline->lastAppended, std::move(tween)});
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  if (const auto timeline = Live()) timeline->Add({at, std::move(tween)});
  return *this;
}

Sequence& Sequence::Wait(float seconds) {
  // Moves only the end, so a wait in last place delays the completions.
  if (const auto timeline = Live()) timeline->length += seconds;
  return *this;
}

Sequence& Sequence::Call(Action action) {
  if (const auto timeline = Live()) timeline->Add({timeline->length, std::nullopt, std::move(action)});
  return *this;
}

Sequence& Sequence::CallAt(float at, Action action) {
  if (const auto timeline = Live()) timeline->Add({at, std::nullopt, std::move(action)});
  return *this;
}

Sequence& Sequence::Then(Action action) {
  if (const auto timeline = Live()) timeline->completions.push_back(std::move(action));
  return *this;
}

Sequence& Sequence::Loop() {
  if (const auto timeline = Live()) timeline->loops = true;
  return *this;
}

Sequence& Sequence::Eased(Ease ease) {
  if (const auto timeline = Live()) timeline->ease = ease;
  return *this;
}

bool Sequence::playing() const {
  const auto timeline = Live();
  return timeline && timeline->playing();
}

Sequence& Sequence::Pause() {
  if (const auto timeline = Live()) timeline->paused = true;
  return *this;
}

Sequence& Sequence::Play() {
  if (const auto timeline = Live()) timeline->paused = false;
  return *this;
}

Sequence& Sequence::Rewind() {
  if (const auto timeline = Live()) {
    timeline->Reset();
    timeline->elapsed = 0;
  }
  return Pause();
}

void Sequence::Complete() {
  if (const auto timeline = Live()) {
    // `Advance` does nothing while paused, and a loop would start another round.
    timeline->paused = timeline->loops = false;
    timeline->Advance(timeline->length);
  }
}

void Sequence::Kill() {
  // Takes effect before the next step; the timeline itself is dropped by `Tweens::Update`.
  if (const auto timeline = Live()) timeline->owner = nullptr;
}

void Tweens::Update(float seconds) {
  // By position: a call may start sequences, which then begin at the next update.
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Sequence::Timeline& timeline = *_timelines[i];
    if (timeline.playing()) app().Guard([&] { timeline.Advance(seconds); });
  }
  // Only after the walk, so that no position shifts during it.
  std::erase_if(_timelines, [](const auto& timeline) { return !timeline->owner; });
}
