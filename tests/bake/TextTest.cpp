/*
 * Bakes text files and checks the three language tables, then the faults that make a bake fail.
 */
#include <gmock/gmock.h>

#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using TextTest = Workshop;

TEST_F(TextTest, TraditionalIsConvertedUnlessAPhraseOrTheTextSaysOtherwise) {
  // The longer phrase wins, so 文件夹 becomes 卷宗 as a whole, while 文件 maps to itself to escape the
  // usual conversion.
  Write("text/traditional.yaml", "文件: 文件\n文件夹: 卷宗");
  Write("text/ui.yaml", R"(plain: {en: "Network {0}", zh: "网络{0}"}
phrase: {en: Papers, zh: 这份文件在文件夹里}
own: {en: Queen, zh: 后, tw: 后})");
  ASSERT_THAT(Bake().errors, testing::IsEmpty());
  EXPECT_EQ(Json("Text/ChineseTraditional"),
            R"({"plain": "網路{0}", "phrase": "這份文件在卷宗裡", "own": "后"})"_json);
  EXPECT_EQ(Json("Text/ChineseSimplified")["plain"], "网络{0}");
  EXPECT_EQ(Json("Text/English")["plain"], "Network {0}");
}

TEST_F(TextTest, RefusesWhatWouldShowWrongInOneLanguage) {
  Write("text/a.yaml", R"(reordered: {en: "{0} of {1}", zh: "{1}之{0}"}
lost: {en: "Hello, {PlayerName}", zh: 你好}
alone: {en: Alone}
comma: {en: Yes, please, zh: 好})");
  Write("text/b.yaml", "reordered: {en: Again, zh: 再}");
  EXPECT_THAT(
      Bake().errors,
      testing::ElementsAre("text/a.yaml:2: placeholders differ: [{PlayerName}] in English, [] in Chinese",
                           "text/a.yaml:3: 'alone' has no Chinese text",
                           testing::StartsWith("text/a.yaml:4: unknown key 'please'"),
                           "text/b.yaml:1: duplicate text 'reordered' (also at text/a.yaml:1)"));
}

}  // namespace
}  // namespace bake
