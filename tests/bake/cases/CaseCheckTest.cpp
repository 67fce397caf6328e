/*
 * Starts from a tiny case that compiles without errors, breaks it by replacing bits of its text,
 * and looks for the error that should follow. The checks range from wrong names and lengths to
 * whether a player can reach the end. Error lines refer to the fixture's text, so a change in its
 * layout moves the expected numbers here.
 */
#include <gmock/gmock.h>

#include "bake/cases/Preview.h"
#include "bake/core/Files.h"
#include "tests/bake/cases/TinyCase.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using CaseCheck = TinyCase;

TEST_F(CaseCheck, RefusesEachFaultAtItsLine) {
  // One replacement in one file, with the place and the wording that must occur together in a
  // single error.
  struct Fault {
    const char* file;
    std::string from, to;
    const char* place;
    const char* message;
  };
  // The first group breaks what a reader can see on the spot, such as an unknown name, or a text
  // of 151 characters. The second leaves the files well formed but spoils the deduction or the way
  // through: a clue that is not learned, or a level that does not open, as when "three" asks for
  // 11 stars instead of 7. The third concerns pictures that are covered, cut off or too alike.
  const std::vector<Fault> faults{
      {kCase, "picture: p1,", "picture: p99,", "case.yaml:8:", "no picture or prop 'p99'"},
      {kCase, "[hat]", "[hta]", "case.yaml:6:", "'hta' is not among the accessories"},
      {kCase, "  three: {", "  # {", "case.yaml:", "star table has 3 levels"},
      {kCase, "found: read, ", "", "case.yaml:14:", "needs a 'found' dialogue"},
      {kCase, "after: bob", "after: note", "case.yaml:24:", "'after' takes"},
      {kCase, "chat: ask-bob", "chat: ask-ann", "case.yaml:12:", "already has another use"},
      {kStory, "angry", "furious", "story.yaml:9:", "no expression 'furious'"},
      {kStory, "[Hm,", "[" + std::string(151, 'm') + ",", "story.yaml:1:", "151 characters"},
      {kStory, "[Hm,", "[\"{PlayerName}\",", "story.yaml:1:", "placeholders differ"},
      {kStory, "ann: [Yes", "bob: [Yes", "story.yaml:14:", "second step"},
      {kStory, "unlocks: two", "plays: two", "story.yaml:10:", "may end by playing a level"},

      {kCase, "features: [tea],", "features: [tea, limp],", "case.yaml:12:", "fits the innocent 'bob'"},
      {kCase, "[tea, limp], chat", "[tea], chat", "case.yaml:9:", "no suspect has the feature 'limp'"},
      {kStory, "reveals: [bob.tea]", "reveals: [ann.tea]", "case.yaml:12:", "never learns 'bob.tea'"},
      {kStory, "unlocks: two, ", "", "case.yaml:25:", "'two' never opens"},
      {kCase, "stars: 7", "stars: 11", "case.yaml:26:", "'three' never opens"},
      {kCase, "after: bob", "after: cup", "case.yaml:16:", "never gets 'cup'"},
      {kCase, "chat: ask-bob", "chat: ask-bob, found: x", "case.yaml:12:", "no dialogue 'x'"},
      // Affordable in all, but not for one who questions Bob before Ann, who opens the second level.
      {kCase, "chat: ask-bob", "chat: ask-bob, chatStars: 3", "case.yaml:11:", "be stuck"},

      {kCase, "[scraps, 200, 1040]", "[scraps, 600, 1040]", "case.yaml:23:", "'p28' is covered"},
      {kCase, "[scraps, 200, 1040]", "[scraps, 20, 1040]", "case.yaml:23:", "cut by the edge"},
      {kCase, "1040]\n      - [cup, 600, 1040, {",
       "1040, {scale: 0.3}]\n      - [cup, 250, 1040, {scale: 0.3, ",
       "case.yaml:23:", "under a later touch box"},
      {kCase, "picture: p28", "picture: p3", "case.yaml:23:", "not the only one"},
      {kCase, "[p10, p11]", "[p7, p11]", "case.yaml:21:", "middle 700"},
      {kCase, "differences: den", "differences: den, window: [0, 0, 600]", "case.yaml:25:", "it needs 8"},
      {kCase, "game: splicing", "game: looking-same, stages: [[p1, p9, p18, p27, note+hue90, p1+flip]]",
       "case.yaml:14:", "'p1+flip' looks the same as 'p1'"},
  };

  // The untouched case has to compile, or an error already present could pass for an expected one.
  ASSERT_THAT(Compile(), IsEmpty());
  for (const Fault& fault : faults) {
    // Kept so that the file can be restored after the check; faults would otherwise pile up and
    // shift each other's lines.
    const std::string sound = ReadFile(content / fault.file);
    Edit(fault.file, fault.from, fault.to);
    // Other errors may come along, but the place and the message must match within the same one.
    EXPECT_THAT(Compile(), Contains(AllOf(HasSubstr(fault.place), HasSubstr(fault.message)))) << fault.to;
    Write(fault.file, sound);
  }
}

TEST_F(CaseCheck, StarsMustPayForEveryWrongArrest) {
  Edit(kCase, "chat: ask-ann", "chat: ask-ann, arrestStars: 5");
  Edit(kCase, "chat: ask-bob", "chat: ask-bob, arrestStars: 5");
  // At 2 stars the total cost is still covered by the 15 that the levels give. The next edit
  // raises it to 3, and 16 is too much.
  Edit(kCase, "minutes: 2", "minutes: 2, stars: 2");
  EXPECT_THAT(Compile(), IsEmpty());
  Edit(kCase, "stars: 2", "stars: 3");
  EXPECT_THAT(Compile(), Contains(HasSubstr("costs 16 stars, but its levels give 15")));
}

TEST_F(CaseCheck, EvidenceIsHeldAgainstEachCulprit) {
  // Makes Bob a second culprit, although the limp in evidence does not fit him.
  Edit(kCase, "chat: ask-bob", "chat: ask-bob, culprit: true, arrest: arrest-bob");
  // Put in before the "result" dialogue, so that the arrest named above has a dialogue to play.
  Edit(kStory, "result:", "arrest-bob: {scene: den, lines: [lin: [You, 你], bob: [Yes, 是]]}\nresult:");
  EXPECT_THAT(Compile(), Contains(HasSubstr("'limp', which the culprit 'bob' lacks")));
  // Aiming the limp at Ann settles the mismatch but leaves nothing against Bob, which is the next
  // error, at his line.
  Edit(kCase, "points: limp", "points: limp, against: ann");
  EXPECT_THAT(Compile(), Contains(HasSubstr("case.yaml:12: there is no evidence against")));
}

TEST_F(CaseCheck, OneBrokenCaseDoesNotHideAnother) {
  // The list is not closed, so this case fails while being read, before its contents can be
  // checked.
  Write(kCase, "title: [unclosed");
  WriteCase("xuesepianchang");
  Edit("cases/xuesepianchang/case.yaml", "    tutorial: [p10, p11]\n", "");
  // Without this gift Ann cannot be obtained, a fault that shows only if the second case is still
  // checked through after the first has failed.
  Edit("cases/xuesepianchang/story.yaml", "gives: [ann]", "gives: []");
  EXPECT_THAT(Compile(), AllOf(Contains(StartsWith(kCase)),
                               Contains(AllOf(HasSubstr("xuesepianchang"), HasSubstr("never gets 'ann'")))));
}

TEST_F(CaseCheck, PreviewDrawsWhatAnUnfinishedCaseHas) {
  // With no story the case cannot compile, so errors are expected below, yet the pages must be
  // drawn all the same.
  remove(content / kStory);
  Project unfinished(content, cache);
  // Called directly, as the pages go to a folder of their own and not into the baked output.
  PreviewCase(unfinished, "xiaoshideta", root / "look");
  EXPECT_GT(unfinished.diagnostics.ErrorCount(), 0u);
  for (const char* page : {"room-den.png", "room-den-marked.png", "portraits.png", "pictures.png"}) {
    EXPECT_TRUE(exists(root / "look" / page)) << page;
  }
}

}  // namespace
}  // namespace bake
