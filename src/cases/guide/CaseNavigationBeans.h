#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "cases/content/Content.h"
#include "core/Args.h"

/// What the guide shows of a task at this moment, and where the task leads.
struct TaskView {
  int tabIndex = 0;
  /// What the hub is to find on that tab.
  Arg data{};
  /// Absent for the arrest, whose picture is the template's.
  Ref<Sprite> icon{};
  std::string title{};
  std::string buttonKey{};
  std::optional<int> starCost{};
  std::optional<int> lightningCost{};
  std::optional<std::chrono::seconds> time{};
  /// Whether the time is running, so that a video could speed it up.
  bool countsDown = false;
};

/// One task of the guide.
class BaseCaseNavigationBean {
 public:
  virtual ~BaseCaseNavigationBean() = default;
  virtual std::string Id() const = 0;
  virtual TaskView View() const = 0;
};

/// Searching a level that still hides a clue.
class CaseNavigationLevel final : public BaseCaseNavigationBean {
 public:
  explicit CaseNavigationLevel(Ref<LevelConfig> level) : levelConfig(std::move(level)) {}
  std::string Id() const override { return levelConfig->Id(); }
  TaskView View() const override;

  const Ref<LevelConfig> levelConfig;
};

/// Taking a clue through its steps.
template <class Clue>
class CaseNavigationClue final : public BaseCaseNavigationBean {
 public:
  explicit CaseNavigationClue(Ref<Clue> clue) : clueConfig(std::move(clue)) {}
  std::string Id() const override { return clueConfig->Id(); }
  TaskView View() const override;

  const Ref<Clue> clueConfig;
};

using CaseNavigationIdentifiableClue = CaseNavigationClue<IdentifiableClue>;
using CaseNavigationAnalyzableClue = CaseNavigationClue<AnalyzableClue>;
using CaseNavigationSuspectsClue = CaseNavigationClue<SuspectsClue>;

template <>
TaskView CaseNavigationIdentifiableClue::View() const;
template <>
TaskView CaseNavigationAnalyzableClue::View() const;
template <>
TaskView CaseNavigationSuspectsClue::View() const;

/// Naming the culprit.
class CaseNavigationArrest final : public BaseCaseNavigationBean {
 public:
  static constexpr int star = 1;

  std::string Id() const override { return "arrest"; }
  TaskView View() const override;
};
