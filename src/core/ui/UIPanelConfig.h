/*
 * Names the panels and ties each name to a template and an analytics page, so that callers can
 * open a panel by its `UIPanelName` alone.
 */
#pragma once

#include <string>

#include "platform/assets/Asset.h"

// The numbers are written out, with gaps at 23 and 25, so adding or removing an entry leaves the
// others unchanged.
enum class UIPanelName {
  None = -1,
  Home = 1,
  Game = 2,
  Test = 3,
  Dialogue = 4,
  CaseHome = 5,
  GamePause = 6,
  NewClue = 7,
  TimeUp = 8,
  GameComplete = 9,
  ArrestFailed = 10,
  FindClue = 11,
  CaseNavigation = 12,
  LightningNotEnough = 13,
  StarNotEnough = 14,
  Splash = 15,
  AgeTip = 16,
  Privacy = 17,
  Setting = 18,
  EditPlayerName = 19,
  AddLightning = 20,
  VersionTip = 21,
  NetworkError = 22,
  Language = 24,
  InternalAD = 26,
  PassPlot = 27,
  AnalyzeTip = 28,
  Permission = 29,
  PassCaseLodeAudio = 30,
  ChangeLanguageLode = 31,
};
// Repeats the enumerators by hand; a new panel has to be added to both lists.
ENUM_NAMES(UIPanelName, None, Home, Game, Test, Dialogue, CaseHome, GamePause, NewClue, TimeUp, GameComplete,
           ArrestFailed, FindClue, CaseNavigation, LightningNotEnough, StarNotEnough, Splash, AgeTip, Privacy,
           Setting, EditPlayerName, AddLightning, VersionTip, NetworkError, Language, InternalAD, PassPlot,
           AnalyzeTip, Permission, PassCaseLodeAudio, ChangeLanguageLode)

/// Which template a panel is made from, and what analytics call it.
class UIPanelConfig final : public Config {
 public:
  UIPanelName panelName = UIPanelName::None;
  /// The template's name.
  std::string assetName;
  /// The page name reported to analytics.
  std::string tag;

  // An `assetName` of "Home" gives "UIPanel/Panel/Home".
  std::string assetPath() const { return "UIPanel/Panel/" + assetName; }

  FIELDS(Config, panelName, assetName, tag)
};
