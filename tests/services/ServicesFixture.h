#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "core/ui/UIPanelManager.h"
#include "rig/Rig.h"
#include "rig/WebServer.h"

/// The game's managers over a real web server, with no screen open.
class ServicesFixture : public testing::Test {
 protected:
  void Launch() {
    rig.Launch();
    UIPanelManager::Instance()->Pop();
    rig.Wait(0.5);
  }

  void Relaunch() {
    rig.Quit();
    Launch();
  }

  int CountLogged(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        rig.LogLines(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }

  /// The parameters of each event of one name, as JSON text.
  std::vector<std::string> Sent(std::string_view event) const {
    std::vector<std::string> sent;
    for (const Json& parameters : rig.Events(event)) sent.push_back(parameters.Dump());
    return sent;
  }

  /// A callback that adds to `answers`.
  auto Noting() {
    return [this](bool answer, auto...) { answers.push_back(answer); };
  }

  WebServer server;
  Rig rig{{.serviceRoot = server.url()}};
  std::vector<bool> answers;
};
