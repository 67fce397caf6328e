/*
 * Opens a channel on the first Play that has a clip and reuses it afterwards.
 */
#include "platform/ui/AudioSource.h"

#include "platform/scene/App.h"

REGISTER_TYPE(AudioSource);

void AudioSource::Play() {
  if (!clip) return;
  if (!_channel) _channel = app().device().audio->OpenChannel();
  _channel->Play(*clip, loop);
}

void AudioSource::Pause() {
  if (_channel) _channel->Pause();
}
