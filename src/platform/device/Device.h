#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Json.h"

class Audio;
class Clock;
class Files;
class Fonts;
class Images;
class NativeBridge;
class Notifications;
struct Online;
class Package;
class Screen;
class Sensors;
class StoreFile;
class System;
class Workers;

/// Everything a host gives one run. The game reaches the machine through nothing else.
struct Device {
  /// The build's settings: service root, version, test mode, addresses, ad units and keys.
  Json settings;
  std::uint64_t seed = 0;

  std::shared_ptr<Clock> clock;
  std::shared_ptr<Screen> screen;
  std::shared_ptr<Images> images;
  std::shared_ptr<Fonts> fonts;
  std::shared_ptr<Audio> audio;
  std::shared_ptr<Sensors> sensors;
  std::shared_ptr<StoreFile> storeFile;
  std::shared_ptr<Package> package;
  std::shared_ptr<Files> files;
  std::shared_ptr<System> system;
  std::shared_ptr<Notifications> notifications;

  // These may run threads. The app lets go of them first when it ends, and their destructors join.
  std::shared_ptr<NativeBridge> bridge;
  std::shared_ptr<Online> online;
  std::shared_ptr<Workers> workers;
};
