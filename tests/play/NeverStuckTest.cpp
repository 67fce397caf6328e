#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/PrefsKeys.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "rig/Monkey.h"
#include "rig/game/Bot.h"

namespace {

constexpr int kCases = 12;

/// From the case before `startCase`, a player who taps at random, kills the game, goes away and loses the
/// network, and then has to finish `startCase` by ordinary play.
struct Trial {
  std::uint64_t seed;
  int startCase;
  int touches;
};

void PrintTo(const Trial& trial, std::ostream* out) {
  *out << "seed " << trial.seed << ", case " << trial.startCase << ", " << trial.touches << " touches";
}

/// A few fixed trials, and with LAMPLIGHT_SOAK="SEEDS TOUCHES" as many more as asked for, spread over the
/// series.
std::vector<Trial> Trials() {
  std::vector<Trial> trials{{1, 0, 400}, {2, 1, 300}, {3, 3, 300}, {4, 6, 200}, {5, 11, 200}};
  if (const char* soak = std::getenv("LAMPLIGHT_SOAK")) {
    const auto words = Strings::Split(soak, ' ');
    const auto seeds = words.size() > 0 ? Strings::ParseInteger(words[0]) : std::nullopt;
    const auto touches = words.size() > 1 ? Strings::ParseInteger(words[1]) : std::nullopt;
    for (std::int64_t seed = 100; seeds && seed < 100 + *seeds; ++seed) {
      trials.push_back({static_cast<std::uint64_t>(seed), static_cast<int>(seed % kCases),
                        static_cast<int>(touches.value_or(2000))});
    }
  }
  return trials;
}

/// What play only ever adds to, one number a key: stars earned, dialogues heard, arrests made, cases solved.
std::vector<std::int64_t> Progress(const Rig& rig) {
  std::vector<std::int64_t> progress;
  for (int number = 0; number < kCases; ++number) {
    const std::string id = "case_" + std::to_string(number);
    const Json stars = rig.Get(PrefsKeys::CaseStarOwned(id));
    progress.push_back(stars.isNull() ? 0 : stars.AsInt());
    for (const std::string& list : {PrefsKeys::CaseDialogueComplete(id), PrefsKeys::SuspectsClueArrest(id)}) {
      const Json value = rig.Get(list);
      progress.push_back(
          value.isNull() ? 0 : static_cast<std::int64_t>(Strings::Split(value.AsString(), ',').size()));
    }
    const Json solved = rig.Get(PrefsKeys::CaseArrestAllPrisoner(id));
    progress.push_back(solved.isNull() ? 0 : solved.AsInt());
  }
  return progress;
}

/// Data folders of a player who has solved every case before a given one, made once in a run by one bot that
/// plays on through the series, so that trials can start anywhere without playing the cases before theirs
/// again.
class SavedPlayers {
 public:
  /// A copy for one trial to play in: the saved player before `caseNumber`, or a new player for case 0.
  void CopyTo(int caseNumber, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    if (caseNumber == 0) return;
    // Only one run may be going at a time, so this one is quit whenever a trial's starts.
    while (_saved.empty() || _saved.rbegin()->first < caseNumber) {
      const int next = _saved.empty() ? 1 : _saved.rbegin()->first + 1;
      _rig.Launch();
      _bot.Solve(next - 1);
      _rig.Quit();
      const fs::path saved = _folder.path() / std::to_string(next);
      fs::copy(_rig.dataFolder(), saved, fs::copy_options::recursive);
      _saved[next] = saved;
    }
    fs::copy(_saved.at(caseNumber), folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  static SavedPlayers& Get() {
    static SavedPlayers players;
    return players;
  }

 private:
  TemporaryFolder _folder;
  Rig _rig;
  Bot _bot{_rig};
  std::map<int, std::filesystem::path> _saved;
};

class NeverStuckTest : public testing::TestWithParam<Trial> {
 protected:
  NeverStuckTest() { SavedPlayers::Get().CopyTo(GetParam().startCase, _data.path() / "data"); }

  TemporaryFolder _data;

  /// Fails when any number of the progress has gone down since it was last looked at.
  void ExpectNoLoss(std::string_view after) {
    const std::vector<std::int64_t> now = Progress(rig);
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_GE(now[i], _progress[i]) << "progress went back at entry " << i << " after " << after;
    }
    _progress = now;
  }

  Rig rig{{.seed = GetParam().seed, .dataFolder = _data.path() / "data"}};
  Bot bot{rig};
  Monkey monkey{rig, GetParam().seed};
  Random random{GetParam().seed};

 private:
  std::vector<std::int64_t> _progress = std::vector<std::int64_t>(kCases * 4, 0);
};

TEST_P(NeverStuckTest, AfterRandomTouchesKillsAndOutagesTheCaseCanStillBeSolved) {
  const Trial trial = GetParam();
  rig.Launch();
  ExpectNoLoss("launching");

  constexpr int kRounds = 10;
  for (int round = 0; round < kRounds; ++round) {
    switch (random.Below(6)) {
      case 0:
        rig.Kill();
        ExpectNoLoss("a kill");
        rig.Launch();
        break;
      case 1:
        rig.Quit();
        rig.Launch();
        break;
      case 2:
        rig.Away(random.Fraction() * 3 * 3600);
        break;
      case 3:
        rig.SetOnline(false);
        break;
      case 4:
        rig.SetOnline(true);
        break;
      default:
        break;
    }
    monkey.Play(trial.touches / kRounds);
    ExpectNoLoss("random touches");
  }

  rig.SetOnline(true);
  if (!rig.running()) rig.Launch();
  bot.Solve(trial.startCase);
  ExpectNoLoss("finishing the case");
}

INSTANTIATE_TEST_SUITE_P(Players, NeverStuckTest, testing::ValuesIn(Trials()));

}  // namespace
