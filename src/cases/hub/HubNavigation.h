#pragma once

/// The hub's tabs, from left to right.
namespace HubTab {
inline constexpr int kCrimeScene = 0;
inline constexpr int kIdentify = 1;
inline constexpr int kAnalyze = 2;
inline constexpr int kSuspects = 3;
}  // namespace HubTab

/// The values of the remote `NavigationScheme`: what the hub does about a task that the guide sends it.
namespace HubScheme {
/// It presses the task's button for the player.
inline constexpr int kPage = 1;
/// It only points at it.
inline constexpr int kTab = 2;
}  // namespace HubScheme
