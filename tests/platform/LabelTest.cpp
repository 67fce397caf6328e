/*
 * Runs an app with one label and checks how its text is parsed, broken into lines, fitted and
 * drawn. Show fills the bundle, puts the counting fonts before the device's own, launches and
 * returns the label after one frame. From there a test reads the typeset lines through LinesOf, or
 * takes a picture and measures its coloured pixels with InkBounds. The count of rasterized glyphs
 * tells whether a glyph was reused or drawn anew. Options have to be set before Show, because it
 * launches with them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/assets/Localization.h"
#include "platform/assets/Template.h"
#include "platform/base/Strings.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "rig/Rig.h"

namespace {

using testing::ElementsAre;

/// Counts what the real fonts are asked to draw.
struct CountingFonts final : Fonts {
  float Advance(Font font, char32_t code) override { return real->Advance(font, code); }
  float Kerning(Font font, char32_t left, char32_t right) override {
    return real->Kerning(font, left, right);
  }
  GlyphMask Rasterize(Font font, char32_t code, int size, int rim, int phase) override {
    ++rasterized;
    return real->Rasterize(font, code, size, rim, phase);
  }

  // Set when a run launches, so the counter can't be asked for anything before that.
  std::shared_ptr<Fonts> real;
  int rasterized = 0;
};

class LabelTest : public testing::Test {
 protected:
  /// Starts a run with one label of the given fields.
  Label& Show(const std::string& fields, Vec2 size = {400, 200}) {
    // A second Show in one test ends the earlier run, so a label returned by the earlier call must
    // not be used any more.
    if (rig.running()) rig.Kill();
    rig.options.bundle = {
        {"Sample.json", fmt::format(R"({{"size": [{}, {}], "components": [{{"type": "Label", {}}}]}})",
                                    size.x, size.y, fields)},
        {"Text/English.json", R"({"test/bone": "Bone"})"},
        {"Text/ChineseTraditional.json", R"({"test/bone": "骨"})"}};
    // The exchange puts the counter in the device and keeps the fonts that were there as the ones
    // it forwards to. The count carries over from one Show to the next.
    rig.options.adjustDevice = [this](Device& device) { fonts->real = std::exchange(device.fonts, fonts); };
    rig.Launch();
    Label& label = app().assets().Load<Template>("Sample")->Instantiate<Label>(rig.root());
    rig.Frame();
    return label;
  }

  std::shared_ptr<CountingFonts> fonts = std::make_shared<CountingFonts>();
  Rig rig{{.firstScene = ""}};
};

std::vector<std::string> LinesOf(Label& label) {
  // A line holds a half-open range of indices into the layout's pieces. A line break belongs to
  // the line it ends, so it shows up in the result.
  const TextLayout& layout = label.Typeset();
  std::vector<std::string> lines;
  for (const Paragraphs::Line& line : layout.lines()) {
    std::u32string codes;
    for (std::size_t i = line.begin; i < line.end; ++i) codes += layout.pieces()[i].character.code;
    lines.push_back(Strings::Encode(codes));
  }
  return lines;
}

/// The box, in world units, around the pixels whose red, green and blue pass a test.
Rect InkBounds(const Bitmap& picture, const std::function<bool(int, int, int)>& isInk) {
  // The box starts inside out, so the first matching pixel sets all four sides, and a picture
  // without one gives a box that counts as empty.
  Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
  for (int i = 0; i < picture.width * picture.height; ++i) {
    if (!isInk(picture.pixels[i * 4], picture.pixels[i * 4 + 1], picture.pixels[i * 4 + 2])) continue;
    // Moves the origin to the middle of the picture and turns y upwards. In a picture of 4 by 4,
    // pixel 5 gets column 1 - 2 = -1 and row 2 - 1 = 1, and covers x from -1 to 0 and y from 0 to
    // 1.
    const int column = i % picture.width - picture.width / 2, row = picture.height / 2 - i / picture.width;
    const float x = column, y = row;
    bounds.min = {std::min(bounds.min.x, x), std::min(bounds.min.y, y - 1)};
    bounds.max = {std::max(bounds.max.x, x + 1), std::max(bounds.max.y, y)};
  }
  // The picture's width stands for 720 units, so at 1440 pixels each one counts for half a unit.
  return {bounds.min * (720.0f / picture.width), bounds.max * (720.0f / picture.width)};
}

bool IsWhite(int r, int g, int b) { return r > 128 && g > 128 && b > 128; }
// A pixel halfway between white and red has green and blue near 128 and passes neither test, so
// soft edges between letter and rim count for neither.
bool IsRed(int r, int g, int) { return r > 128 && g < 60; }

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
  // The first closing b ends bold inside the colour, which goes on to "d". The second has nothing
  // left to close and disappears. "<2", the unknown "<i>" and the last "<" stay as text, and the b
  // left open lasts to the end.
  const RichText text =
      RichText::Parse("a<b>b<color=#ff0000>c</b><link=\"x\">d</link></color></b>1<2<b>e<i><");
  std::u32string codes, bold, red;
  for (const RichText::Character& character : text.characters) {
    codes += character.code;
    if (character.bold) bold += character.code;
    if (character.color == Color{1, 0, 0, 1}) red += character.code;
  }
  EXPECT_EQ(codes, U"abcd1<2e<i><");
  EXPECT_EQ(bold, U"bce<i><");
  EXPECT_EQ(red, U"cd");
  EXPECT_EQ(text.links.at(text.characters[3].link), "x");
  EXPECT_EQ(RichText::Plain("<b>").characters.size(), 3u);
}

TEST_F(LabelTest, NoLineStartsWithClosingPunctuationOrEndsWithOpeningAtAnyWidth) {
  rig.options.language = "ChineseSimplified";
  Label& label = Show(
      R"("fit": "Height", "text": "她说：“窗户是从里面锁上的，可这封信还是<b>湿的</b>。”是谁（或者什么）来过？真怪……走吧！")");
  // Steps of 7 units let the breaks fall at many different places in the sentence, next to the
  // marks and the bold part among them.
  for (float width = 130; width < 700; width += 7) {
    label.node().SetSize({width, 100});
    for (const std::string& line : LinesOf(label)) {
      for (const char* mark : {"，", "。", "：", "”", "）", "？", "！", "…"})
        EXPECT_FALSE(line.starts_with(mark)) << line;
      for (const char* mark : {"“", "（"}) EXPECT_FALSE(line.ends_with(mark)) << line;
    }
    EXPECT_LE(label.TextSize().x, width + 0.5f);
  }
}

TEST_F(LabelTest, EnglishBreaksOnlyAfterSpacesEvenWhereTagsCutAWord) {
  Label& label =
      Show(R"("fit": "Height", "text": "“Don’t touch the win<b>dow</b>sill,” she said. It's 3.50 (or so)!")");
  for (float width = 190; width < 700; width += 7) {
    label.node().SetSize({width, 100});
    const std::vector<std::string> lines = LinesOf(label);
    ASSERT_GT(lines.size(), 1u);
    // The last line is left out, as the text ends there without a space.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with(' ')) << lines[i];
    EXPECT_FALSE(label.Overflows());
  }
  label.SetText("one\n\ntwo");
  EXPECT_THAT(LinesOf(label), ElementsAre("one\n", "\n", "two"));
}

TEST_F(LabelTest, ShrinksBeforeItSplitsAWordAndThenOwnsUpToOverflowing) {
  Label& label = Show(R"("fontSize": 40, "minFontSize": 24, "text": "Investigation")", {200, 200});
  // At size 40 the word is wider than 200 units, so it stays whole only by shrinking. At 100 units
  // even the smallest size, 24, is too wide, and the label must report that.
  EXPECT_THAT(LinesOf(label), ElementsAre("Investigation"));
  EXPECT_LT(label.Typeset().fontSize(), 40);
  EXPECT_THAT(rig.Overflowing(), testing::IsEmpty());

  label.node().SetSize({100, 200});
  EXPECT_EQ(label.Typeset().fontSize(), 24);
  EXPECT_THAT(rig.Overflowing(), testing::SizeIs(1));
}

TEST_F(LabelTest, FitsItsNodeToTheText) {
  // Four full-width characters of 30 units make 120, whatever width the node had before.
  EXPECT_NEAR(Show(R"("fit": "Width", "fontSize": 30, "text": "灯影档案")", {50, 60}).node().size().x, 120,
              0.1);
  // A width of 65 holds two characters of 30, so the text takes two lines. One adds the full step
  // of 30 * 1.5 = 45, the other only 36.
  Label& tall = Show(R"("fit": "Height", "fontSize": 30, "lineHeight": 1.5, "text": "灯影档案")", {65, 10});
  EXPECT_NEAR(tall.node().size().y, 45 + 36, 0.1);
}

TEST_F(LabelTest, FindsTheLinkUnderAPointOfAMovedNode) {
  Label& label = Show(R"("fontSize": 40, "text": "<link=terms>条款</link>以及<link=privacy>隐私</link>")");
  // Six characters of 40 units are centred on x = 100 and span -20 to 220. The first link ends at
  // 60 and the second begins at 140, so 100 lies on the plain text between them.
  label.node().SetAnchoredPosition({100, 300});
  EXPECT_EQ(label.LinkAt({20, 300}), "terms");
  EXPECT_EQ(label.LinkAt({100, 300}), std::nullopt);
  EXPECT_EQ(label.LinkAt({180, 300}), "privacy");
  EXPECT_EQ(label.LinkAt({180, 360}), std::nullopt);
}

TEST_F(LabelTest, FollowsTheLanguageInWordsAndInLetterShapes) {
  Label& label = Show(R"("key": "test/bone")");
  EXPECT_EQ(label.text(), "Bone");
  app().localization().SetLanguage("ChineseTraditional");
  EXPECT_EQ(label.text(), "骨");

  const Bitmap traditional = rig.Picture();
  // Sets the same character as plain text, so the wording can't follow the next language. Only the
  // shape drawn for that language can make the two pictures differ.
  label.SetText("骨");
  app().localization().SetLanguage("ChineseSimplified");
  EXPECT_EQ(label.text(), "骨");
  EXPECT_FALSE(rig.Picture().pixels == traditional.pixels);
}

TEST_F(LabelTest, IsDrawnCentredWithItsRimAroundIt) {
  for (const char* text : {"H", "国"}) {
    Show(fmt::format(R"("fontSize": 60, "outline": 4, "outlineColor": "#ff0000", "text": "{}")", text));
    const Bitmap picture = rig.Picture();
    const Rect letter = InkBounds(picture, IsWhite), rim = InkBounds(picture, IsRed);
    EXPECT_LE(Length(letter.center()), 2) << text;
    // The outline is 4 units wide, so the red box should exceed the white one by 4 on each side.
    // The slack allows for whole pixels and soft edges.
    EXPECT_LE(Length(rim.min - (letter.min - 4.0f)), 1.5) << text;
    EXPECT_LE(Length(rim.max - (letter.max + 4.0f)), 1.5) << text;
  }
}

TEST_F(LabelTest, RevealsCharactersInTheirFinalPlaces) {
  Label& label = Show(R"("fontSize": 50, "text": "国国<color=#ff0000>国国</color>")");
  const Bitmap whole = rig.Picture();
  EXPECT_FALSE(InkBounds(whole, IsRed).empty());
  // Half of four characters are the two white ones. Had the line been set anew with only those,
  // centring would have shifted them and changed the white box.
  label.SetRevealed(0.5f);
  const Bitmap half = rig.Picture();
  EXPECT_EQ(InkBounds(half, IsWhite), InkBounds(whole, IsWhite));
  EXPECT_TRUE(InkBounds(half, IsRed).empty());
}

TEST_F(LabelTest, EdgesAreOnePixelWideAtAnyWindowSizeAndParentScale) {
  for (const auto& [pixelsPerUnit, scale] : {std::pair{0.55f, 1.0f}, {1.7f, 1.0f}, {1.0f, 2.6f}}) {
    rig.options.pixelsPerUnit = pixelsPerUnit;
    Label& label = Show(R"("fontSize": 80, "font": "SansBold", "text": "I")");
    label.node().SetScale(scale);
    // The odd fractions put the letter off the pixel grid, so sharp edges can't come from a lucky
    // position.
    label.node().SetAnchoredPosition({0.37f, 0.41f});
    const Bitmap picture = rig.Picture();
    int solid = 0, blurred = 0;
    for (int x = 0; x < picture.width; ++x) {
      // Reads the green of one row through the middle of the picture. It crosses the upright
      // stroke of the "I" once, and its two edges may blur one pixel each.
      const int green = picture.pixels[(picture.height / 2 * picture.width + x) * 4 + 1];
      solid += green >= 250;
      blurred += green > 24 && green < 250;
    }
    EXPECT_GT(solid, 3) << pixelsPerUnit;
    EXPECT_LE(blurred, 2) << pixelsPerUnit;
  }
}

TEST_F(LabelTest, ALetterIsDrawnOnceForEveryThirdOfAPixelThatItStandsAt) {
  // Its advance is no whole number of pixels, so the letters stand at each third of a pixel.
  Show(R"("fontSize": 31, "text": "HHHHHHHHH")");
  // Nine equal letters need three masks, one for each offset within a pixel, so a fourth would
  // mean that a mask was not reused.
  rig.Picture();
  EXPECT_EQ(fonts->rasterized, 3);
}

TEST_F(LabelTest, AChangingScaleReusesGlyphsAndSharpensWhenItRests) {
  Label& label = Show(R"("text": "灯")");
  for (float scale = 0.3f; scale < 1.3f; scale += 0.02f) {
    label.node().SetScale(scale);
    rig.Frame();
    app().Draw();
  }
  EXPECT_EQ(fonts->rasterized, 1);
  // The first frame in which the scale rests asks for one more draw, and that draws the glyph at
  // its final size. After it nothing is pending, so the count stays at 2.
  for (int frame = 0; frame < 3; ++frame) {
    rig.Frame();
    EXPECT_EQ(app().NeedsDraw(), frame == 0);
    app().Draw();
  }
  EXPECT_EQ(fonts->rasterized, 2);
}

TEST_F(LabelTest, TheAtlasStaysBoundedAndEvictedGlyphsComeBack) {
  Label& label = Show(R"("fontSize": 250, "text": "灯")", {400, 400});
  const Bitmap before = rig.Picture();
  // Two hundred different characters at this size need more room than the atlas may have, so it
  // reaches its limit and must evict the first glyph.
  for (char32_t code = U'一'; code < U'一' + 200; ++code) {
    label.SetText(Strings::Encode(std::u32string{code}));
    rig.Frame();
    app().Draw();
  }
  EXPECT_EQ(app().Static<GlyphAtlas>().pageCount(), GlyphAtlas::kMostPages);
  label.SetText("灯");
  EXPECT_TRUE(rig.Picture().pixels == before.pixels);
}

TEST_F(LabelTest, AStillTextFindsItsGlyphsAgainAfterTheAtlasEmptiedTheirPage) {
  Label& still = Show(R"("fontSize": 250, "text": "灯")", {400, 400});
  const Bitmap before = rig.Picture();
  Label& busy = app().assets().Load<Template>("Sample")->Instantiate<Label>(rig.root());
  // Hidden, the label is neither drawn nor changed while the other one fills the atlas. When it
  // returns, its layout is old but its glyph's place has been given away.
  still.node().SetActive(false);
  for (char32_t code = U'一'; code < U'一' + 200; ++code) {
    busy.SetText(Strings::Encode(std::u32string{code}));
    rig.Frame();
    app().Draw();
  }
  busy.node().SetActive(false);
  still.node().SetActive(true);
  EXPECT_TRUE(rig.Picture().pixels == before.pixels);
}

}  // namespace
