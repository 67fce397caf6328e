#pragma once

#include <vector>

#include "bake/core/Blob.h"
#include "bake/core/Yaml.h"

namespace bake {

/// A piece of music or a sound effect, as notes for General MIDI instruments. Times are in seconds.
struct Score {
  struct Note {
    double start = 0, end = 0;
    int key = 0, velocity = 0;
  };

  struct Track {
    int program = 0;
    bool drums = false;
    int volume = 0, pan = 0, reverb = 0;
    std::vector<Note> notes;
  };

  std::vector<Track> tracks;
  double length = 0;
  /// What still rings at the end of a loop is heard over its beginning.
  bool loops = false;
  double loudnessDb = 0;
  Location where;

  static Score Read(const Yaml& yaml);

  /// The MP3, played by the synthesiser and levelled.
  Blob Record() const;
};

}  // namespace bake
