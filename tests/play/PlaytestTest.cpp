/*
 * Runs the playtest program in a shell, pipes it commands one to a line, and checks its exit code
 * and the JSON it prints for each. A failure has to end the session, and what is set in one run
 * has to be there in the next on the same folder.
 */
#include <gmock/gmock.h>

#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "rig/Process.h"

namespace {

struct Transcript {
  int exitCode = 0;
  std::vector<Json> answers;
};

Transcript Playtest(const TemporaryFolder& data, const std::string& commands) {
  // The commands travel as $0, so the shell passes their quotes and newlines on unchanged. The
  // exit code is that of the last program in the pipe, which is the playtest.
  Process shell({"sh", "-c", R"(printf %s "$0" | "$1" --data "$2" 2>/dev/null)", commands,
                 BuildFolder() / "playtest", data.path()});
  Transcript transcript{shell.Wait()};
  for (const std::string& line : Strings::Split(shell.Output(), '\n')) {
    if (!line.empty()) transcript.answers.push_back(Json::Parse(line));
  }
  return transcript;
}

TEST(PlaytestTest, AnswersEachLineAndKeepsTheDataFolder) {
  const TemporaryFolder data;
  const Transcript first =
      Playtest(data, "set note \"two words\"\n\nlaunch\nwait 1\ntap btAgeTip\nstack\nquit\n");
  EXPECT_EQ(first.exitCode, 0);
  // Seven lines go in, but the empty one gets no answer.
  ASSERT_EQ(first.answers.size(), 6u);
  EXPECT_EQ(first.answers[4], Json::Parse(R"({"ok": true, "value": ["Splash", "AgeTip"]})"));

  const Transcript second = Playtest(data, "get note\nget absent\nevents");
  EXPECT_EQ(second.answers.at(0)["value"], Json("two words"));
  EXPECT_TRUE(second.answers.at(1)["value"].isNull());
  EXPECT_FALSE(second.answers.at(2)["value"].AsArray().empty());
}

TEST(PlaytestTest, StopsAtTheFirstFailure) {
  for (const std::string failing :
       {"tap btAgeTip", "tap nothing", "set a 1", "wait soon", "type a", "launch", "dance"}) {
    const Transcript transcript =
        Playtest(TemporaryFolder(), "launch\ntap btAgeTip\n" + failing + "\nstack\n");
    EXPECT_EQ(transcript.exitCode, 1) << failing;
    // The launch, the tap and the failing command answer; "stack" after them must not.
    ASSERT_EQ(transcript.answers.size(), 3u) << failing;
    EXPECT_EQ(transcript.answers[2]["ok"], Json(false));
  }
}

}  // namespace
