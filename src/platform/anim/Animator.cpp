/*
 * Turns a named clip into one `Sequence`: tweens for its tracks, calls for its events. Showing the
 * node starts the automatic clip, if one is named, and hiding it stops whatever plays.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"

REGISTER_TYPE(Animator);

namespace {

Tween TweenOf(const Animator::Track& track, float seconds) {
  Node& node = *track.target;
  switch (track.property) {
    case ClipProperty::X:
      return MoveX(node, seconds);
    case ClipProperty::Y:
      return MoveY(node, seconds);
    case ClipProperty::Scale:
      return Scale(node, seconds);
    case ClipProperty::ScaleX:
      return ScaleX(node, seconds);
    case ClipProperty::ScaleY:
      return ScaleY(node, seconds);
    case ClipProperty::Rotation:
      return Rotate(node, seconds);
    case ClipProperty::Alpha:
      break;
  }
  return Fade(node.GetOrAddComponent<CanvasGroup>(), seconds);
}

}  // namespace

const Animator::Clip& Animator::Find(std::string_view name) const {
  const auto found = std::ranges::find(_clips, name, &Clip::name);
  if (found == _clips.end()) throw DataError(node().Path() + " has no clip " + std::string(name));
  return *found;
}

void Animator::Play(std::string_view name) {
  const Clip& clip = Find(name);
  Stop();
  _playback = Sequence(this);
  for (const Track& track : clip.tracks) {
    if (!track.target || track.keys.empty()) continue;
    // `From` shows the first key at once, and this step of no length lets a rewind or a loop
    // return to it.
    _playback.Insert(0, TweenOf(track, 0).From(track.keys.front().y).To(track.keys.front().y));
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
      const Vec2 from = track.keys[i - 1];
      const Vec2 to = track.keys[i];
      // Starts from wherever the previous key left the value. Keys [0, 1] and [0.5, 3] give a
      // tween to 3 at 0, lasting 0.5.
      _playback.Insert(from.x, TweenOf(track, to.x - from.x).To(to.y).Eased(track.ease));
    }
  }
  for (const Event& event : clip.events)
    _playback.CallAt(event.time, [this, &event] { onEvent.Emit(event.name); });
  // An empty call that stretches the timeline: tracks ending at 0.8 in a clip of length 1 still
  // loop every second.
  _playback.CallAt(clip.length, nullptr);
  if (clip.loop) _playback.Loop();
}

void Animator::OnShow() {
  if (!_autoPlay.empty()) Play(_autoPlay);
}

void Animator::OnHide() { Stop(); }
