/*
 * Runs one game from launch to quit. The constructor builds the services from the device, `Launch`
 * fills the scene's root, and the host's calls to `Frame` then carry time through input, updates,
 * tweens, destruction and layout to the store's commit. `app()` gives access to all of it for as
 * long as the `App` lives.
 */
#include "platform/scene/App.h"

#include <algorithm>
#include <stdexcept>

#include "platform/anim/Sequence.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Localization.h"
#include "platform/assets/Template.h"
#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Package.h"
#include "platform/device/Screen.h"
#include "platform/device/Store.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Input.h"

namespace {

// After a stall the game carries on from where it was instead of leaping ahead.
constexpr float kLongestFrame = 1.0f / 3;

App* current = nullptr;

std::unique_ptr<Bundle> ReadResources(const Package& package) {
  const std::string url = package.AssetsUrl() + "resources";
  Package::Result file = package.Read(url);
  if (file.outcome != ReadOutcome::Success) throw DataError("cannot read " + url);
  return std::make_unique<Bundle>("resources", std::move(file.bytes));
}

}  // namespace

App& app() {
  if (!current) throw std::logic_error("no app is running");
  return *current;
}

// A throw here leaves the first app registered, because the destructor of a half-made
// `Registration` never runs.
App::Registration::Registration(App& app) {
  if (current) throw std::logic_error("an app is running already");
  current = &app;
}

App::Registration::~Registration() { current = nullptr; }

App::App(Device device) : _device(std::move(device)), _random(_device.seed) {
  _store = std::make_unique<Store>(*_device.storeFile);
  _assets = std::make_unique<Assets>(ReadResources(*_device.package));
  _localization = std::make_unique<Localization>();
  _scheduler = std::make_unique<Scheduler>();
  _tweens = std::make_unique<Tweens>();
  _input = std::make_unique<Input>();
  _scene = std::make_unique<Scene>(_device.screen->CanvasSize());
}

App::~App() {
  _scene->Clear();
  // Other threads may use the statics, so they stop first.
  _device.workers.reset();
  _device.bridge.reset();
  _device.online.reset();
  // Newest first, as a static may use those made before it. Each leaves the list before it is
  // destroyed, so one made by a destructor is still picked up.
  while (!_statics.empty()) {
    const auto last = std::move(_statics.back());
    _statics.pop_back();
  }
}

void App::Launch(std::string_view scene) {
  const Ref<Template> first = _assets->Load<Template>(scene);
  if (!first) throw DataError("the package has no scene " + std::string(scene));
  first->Instantiate(_scene->root());
}

void App::Frame(float seconds) {
  _time.realDelta = std::clamp(seconds, 0.0f, kLongestFrame);
  _time.delta = _time.stopped ? 0 : _time.realDelta;
  _time.now += _time.delta;
  ++_time.frame;

  _scheduler->RunPosted();
  _input->Dispatch();
  RunFixedSteps();
  _scene->RunStarts();
  _scene->RunUpdates();
  _scheduler->RunRoutines(RoutinePhase::AfterUpdate);
  _tweens->Update(_time.delta);
  _scheduler->RunRoutines(RoutinePhase::EndOfFrame);
  // What this frame made starts before it is first drawn.
  _scene->RunStarts();
  _scene->RunDestruction();
  _scene->RunLayout();
  _store->Commit();
}

void App::RunFixedSteps() {
  // From zero, a frame of 0.05 s runs two steps, to 0.02 and 0.04, and leaves 0.01 for the next.
  // While `stopped`, `now` stands still and no step falls due.
  while (_time.fixedNow + GameTime::kFixedStep <= _time.now) {
    _time.fixedNow += GameTime::kFixedStep;
    _scene->RunFixedUpdates();
  }
}

bool App::NeedsDraw() const { return _scene->_pictureStale; }

const DrawList& App::Draw() { return _scene->Draw(); }

void App::SetFocus(bool focused) {
  // The components hear first, so that what they store on losing focus is in the flush.
  _scene->SendFocus(focused);
  if (!focused) Flush();
}

void App::Flush() {
  // Without this, the commit inside `Store::Flush` would leave out changes nobody asked to save.
  _store->Save();
  _store->Flush();
}

DateTime App::Now() const { return _device.clock->Now(); }

void App::ReportFault(const std::exception& error) {
  const std::string text = error.what();
  Log::Error("Exception in a frame: " + text);
  onFault.Emit(text);
}

std::size_t App::NewStaticSlot() {
  static std::atomic<std::size_t> next = 0;
  const std::size_t slot = next++;
  if (slot >= kMostStatics) throw std::length_error("too many statics");
  return slot;
}

void* App::MakeStatic(std::size_t slot, std::shared_ptr<void> (*make)()) {
  const std::lock_guard lock(_staticsMutex);
  // Checked again under the lock, as another thread may have made it meanwhile. The mutex is
  // recursive because `make` may ask for another static, which then joins the list earlier and
  // outlives this one.
  if (!_staticSlots[slot]) {
    std::shared_ptr<void> value = make();
    _staticSlots[slot] = value.get();
    _statics.push_back(std::move(value));
  }
  return _staticSlots[slot];
}
