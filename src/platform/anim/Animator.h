#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Sequence.h"
#include "platform/scene/Node.h"

/// `X` and `Y` are the anchored position; `Alpha` is that of the node's canvas group, added if need be.
enum class ClipProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };
ENUM_NAMES(ClipProperty, X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha)

/// Plays the named clips that its template holds, one at a time.
class Animator final : public Component {
 public:
  /// One property of the node named `target`, running through `keys` of [seconds, value].
  struct Track {
    Ref<Node> target;
    ClipProperty property = ClipProperty::Alpha;
    std::vector<Vec2> keys;
    Ease ease = Ease::InOutQuad;

    RECORD_FIELDS(target, property, keys, ease)
  };

  struct Event {
    float time = 0;
    std::string name;

    RECORD_FIELDS(time, name)
  };

  struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    RECORD_FIELDS(name, length, loop, tracks, events)
  };

  /// Raised with an event's name when a clip reaches it.
  Signal<const std::string&> onEvent;

  /// Plays a clip from its start, in place of the one playing.
  void Play(std::string_view name);
  void Stop() { _playback.Kill(); }
  /// Stops with the clip's first values showing.
  void Rewind() { _playback.Rewind().Kill(); }
  bool playing() const { return _playback.playing(); }
  float Length(std::string_view name) const { return Find(name).length; }

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  const Clip& Find(std::string_view name) const;

  std::vector<Clip> _clips;
  /// The clip that plays whenever the node is shown.
  std::string _autoPlay;
  Sequence _playback;

  FIELDS(Component, _clips, _autoPlay)
};
