/*
 * Bakes small drawings and bundles in a temporary folder and reads the output back, to check
 * pixels, error lines and how much work a repeated bake does. The earlier tests write content and
 * call Bake, while the last two fill a project's distribution by hand and write it, which reaches
 * the packing step without any source files.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <png.h>

#include "bake/Project.h"
#include "bake/core/Files.h"
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class PackageTest : public Workshop {
 protected:
  void Draw(const std::string& file, std::string_view markup) const {
    Write(file,
          fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">{}</svg>)", markup));
  }

  void DrawProps(std::string_view cupColour) const {
    Draw("art/props/kitchen.svg", fmt::format(R"svg(<defs>
        <linearGradient id="glaze"><stop stop-color="{}"/></linearGradient>
        <g id="cup"><rect width="4" height="4" fill="url(#glaze)"/></g>
        <g id="pan" class="p"><rect width="2" height="4"/></g></defs>)svg",
                                              cupColour));
  }

  // Pixels read as alpha, red, green and blue from the top byte down, so opaque red is 0xffff0000.
  uint32_t FirstPixel(const std::string& sprite) const {
    return Picture::FromPng(Entry(sprite + ".png")).Pixels()[0];
  }
};

TEST_F(PackageTest, LibraryDrawingsKeepTheirOwnPaintAndTheStylesheet) {
  DrawProps("#f00");
  Write("art/style.css", ".p{fill:#00f}");
  // This drawing has a green gradient of the same id; the cup must still come out in its library's
  // red.
  Draw("art/UI/cup.svg",
       R"(<linearGradient id="glaze"><stop stop-color="#0f0"/></linearGradient><use href="#cup"/>)");
  // No drawing defines the wok, so reading the commented reference would be an error.
  Draw("art/UI/pan.svg", R"(<!-- not <use href="#wok"/> --><use href="#pan"/>)");
  ASSERT_THAT(Bake().errors, IsEmpty());
  EXPECT_EQ(FirstPixel("UI/cup"), 0xffff0000);
  EXPECT_EQ(FirstPixel("UI/pan"), 0xff0000ff);
  EXPECT_EQ(Json("sprites")["UI/cup"], R"({"file": "UI/cup.png", "size": [4, 4]})"_json);
}

TEST_F(PackageTest, ClearPixelsBesideAShapeHaveItsColour) {
  Draw("art/UI/half.svg", R"(<rect width="2" height="4" fill="#f1e8d0"/>)");
  ASSERT_THAT(Bake().errors, IsEmpty());
  const std::string bytes = Entry("UI/half.png");
  png_image image{.version = PNG_IMAGE_VERSION};
  std::array<uint8_t, 4> pixels[6 * 6];
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  // Checked before decoding, which fills the array: 6 x 6 pixels of 4 bytes, the 4 x 4 drawing
  // with a border of one pixel around it.
  ASSERT_EQ(PNG_IMAGE_SIZE(image), sizeof pixels);
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels, 0, nullptr));
  // Index 3 lies in the top border row, just right of the shape's columns 1 and 2. Its alpha is 0,
  // yet it keeps the colour, so smoothing between pixels brings in no dark fringe.
  EXPECT_THAT(pixels[3], ElementsAre(0xf1, 0xe8, 0xd0, 0));
}

TEST_F(PackageTest, FaultyDrawingsAreReportedAtTheirLines) {
  DrawProps("#f00");
  Draw("art/props/more.svg", "<defs>\n<g id=\"cup\"/></defs>");
  Draw("art/UI/a.svg", "\n\n<use href=\"#wok\"/>");
  Draw("art/UI/b.svg", "\n<g><rect></g>");
  EXPECT_THAT(Bake().errors,
              ElementsAre("art/UI/a.svg:3: unknown reference '#wok'", StartsWith("art/UI/b.svg:2: "),
                          "art/props/more.svg:2: duplicate id 'cup' (also at art/props/kitchen.svg:3)"));
}

TEST_F(PackageTest, ABakeRedoesOnlyWhatChanged) {
  DrawProps("#f00");
  Draw("art/UI/cup.svg", R"(<use href="#cup"/>)");
  Draw("art/UI/pan.svg", R"(<use href="#pan"/>)");
  Write("online/notice.yaml", "shown: true");
  // The two sprites are the two jobs; the library drawing and the notice add none.
  EXPECT_EQ(Bake().jobsRun, 2);
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dist / "online/notice.json")), R"({"shown": true})"_json);

  const Outcome unchanged = Bake();
  EXPECT_EQ(unchanged.jobsRun, 0);
  EXPECT_EQ(unchanged.bundlesWritten, 0);

  // Both sprites come from this library file, but the new colour reaches the cup alone, so one job
  // runs.
  DrawProps("#0f0");
  remove(content / "online/notice.yaml");
  const Outcome repainted = Bake();
  EXPECT_EQ(repainted.jobsRun, 1);
  EXPECT_EQ(repainted.bundlesWritten, 1);
  EXPECT_EQ(FirstPixel("UI/cup"), 0xff00ff00);
  EXPECT_FALSE(exists(dist / "online/notice.json"));

  const auto resources = dist / "package/assets/resources";
  const std::string whole = ReadFile(resources);
  // A damaged bundle has to be written again from cached results, hence no jobs and the same
  // bytes.
  WriteFile(resources, whole.substr(0, whole.size() / 2));
  EXPECT_EQ(Bake().jobsRun, 0);
  EXPECT_EQ(ReadFile(resources), whole);
}

TEST_F(PackageTest, PacksAreIndexedAndBundlesListed) {
  Project project(content, cache);
  project.distribution.Shipped("case_one").AddText("note", "shipped");
  project.distribution.Pack("case_two").AddText("note", "downloaded");
  project.distribution.Write(dist, project.jobs);

  EXPECT_EQ(Entry("note.txt", "package/assets/Android/case_one"), "shipped");
  // The manifest names the downloaded pack beside the shipped bundle, while the index below lists
  // the pack alone.
  EXPECT_EQ(Entry("manifest.json", "package/assets/Android/Android"), R"({"case_one":[],"case_two":[]})");
  const std::string pack = ReadFile(dist / "online/packs/case_two.zip");
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dist / "online/packs/index.json")),
            nlohmann::json({{"case_two", {{"size", pack.size()}, {"sha256", Sha256(pack)}}}}));
}

TEST_F(PackageTest, AFailingJobIsReportedAndNothingIsWritten) {
  Project project(content, cache);
  // The exception is thrown when the job runs, within Write, and must come out as a diagnostic at
  // the given file and line.
  const Blob failing(Recipe("failing"), {"story.yaml", 9},
                     []() -> std::string { throw std::runtime_error("hoarse"); });
  project.distribution.Pack("voices").AddSound("line", failing);
  project.distribution.Write(dist, project.jobs);
  EXPECT_THAT(project.diagnostics.Report(), ElementsAre("story.yaml:9: hoarse"));
  EXPECT_FALSE(exists(dist));
}

}  // namespace
}  // namespace bake
