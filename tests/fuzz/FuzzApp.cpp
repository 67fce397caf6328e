/*
 * Launches the engine on a test rig and cuts off what would pile up or cost time over thousands of
 * inputs. The store file is swapped for one in memory before the launch; the log sink and the
 * three analytics services are replaced after it, and the destructor puts the earlier sink back.
 */
#include "fuzz/FuzzApp.h"

#include "platform/device/Store.h"
#include "platform/online/Analytics.h"
#include "platform/online/Online.h"

namespace {

/// Keeps the store in memory, so that a commit costs nothing.
class MemoryStoreFile final : public StoreFile {
 public:
  Values ReadAll() override { return _values; }
  void Write(const Changes& changes) override {
    for (const auto& [key, value] : changes) {
      // A change that carries no value is a removal.
      if (value) {
        _values.insert_or_assign(key, *value);
      } else {
        _values.erase(key);
      }
    }
  }

 private:
  Values _values;
};

/// Hears every event and keeps none.
class Unheard final : public PageAnalytics, public EventAnalytics, public SocialAnalytics {
 public:
  void Start(const std::string&, const std::string&, bool) override {}
  void Event(const std::string&, const EventParameters&) override {}
  void PageBegin(const std::string&) override {}
  void PageEnd(const std::string&) override {}
  bool IsStarted() const override { return true; }
  void Start(Action completed) override { Invoke(completed); }
  void ActivateApp() override {}
};

}  // namespace

FuzzApp::FuzzApp(RigOptions options) : _rig(std::move(options)) {
  _rig.options.adjustDevice = [](Device& device) { device.storeFile = std::make_shared<MemoryStoreFile>(); };
  _rig.Launch();
  _rigSink = Log::SetSink([](Log::Level, std::string_view) {});
  const auto unheard = std::make_shared<Unheard>();
  online().pages = unheard;
  online().events = unheard;
  online().social = unheard;
}

// The body runs before _rig is destroyed, so the rig goes down with its own sink in place.
FuzzApp::~FuzzApp() { Log::SetSink(std::move(_rigSink)); }
