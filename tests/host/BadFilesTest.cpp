/*
 * Feeds damaged, oversized or misplaced files to the image decoder, the fonts, the package and the
 * settings, and checks that each refuses in its own way: an exception, or for the package an
 * outcome. Good input goes through the same calls beside the bad, so that a reader which refused
 * everything would fail too. The good pictures come from the built package, the other files from
 * temporary folders.
 */
#include <gmock/gmock.h>

#include "host/sdl/SdlFonts.h"
#include "host/sdl/SdlImages.h"
#include "host/storage/FolderPackage.h"
#include "host/storage/Settings.h"
#include "platform/assets/Archive.h"
#include "rig/Places.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Picks the entry by the two bytes that open a JPEG, whatever its name.
std::string BakedJpeg() {
  const Archive bundle(ReadWholeFile(DistFolder() / "package/assets/resources").value());
  for (const std::string& entry : bundle.Entries()) {
    if (std::string bytes = bundle.Read(entry); bytes.starts_with("\xFF\xD8")) return bytes;
  }
  throw std::runtime_error("the package has no JPEG");
}

TEST(ImagesTest, RefusesWhatIsCutShortGarbageOrHuge) {
  const SdlImages images;
  const std::string png = ReadWholeFile(DistFolder() / "package/icon.png").value();
  for (const std::string& whole : {png, BakedJpeg()}) {
    const Bitmap bitmap = images.Decode(whole);
    EXPECT_EQ(bitmap.pixels.size(), 4u * bitmap.width * bitmap.height);
    // Nothing at all, less than a signature, a signature with part of a header, and a sound header
    // with half the pixels.
    for (const std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{20}, whole.size() / 2}) {
      EXPECT_THROW(images.Decode(whole.substr(0, length)), DataError) << length;
    }
    // The first 8 bytes are all of a PNG's signature, so garbage gets past a check of that alone.
    // The tail holds a JPEG's start of scan and end of image markers, so that one looks complete
    // as well.
    EXPECT_THROW(images.Decode(whole.substr(0, 8) + std::string(999, '\1') + "\xFF\xDA\xFF\xD9"), DataError);
  }
  // A PNG's width is in bytes 16 to 19, highest first, after 8 bytes of signature and 8 of chunk
  // header. A 1 in byte 17 stands for 65536 pixels.
  EXPECT_THAT([&] { images.Decode(std::string(png).replace(17, 1, "\1")); },
              ThrowsMessage<DataError>(HasSubstr("too large")));
}

TEST(ImagesTest, APictureDecodedAheadIsTheOneAskedForAndNoOther) {
  const std::string png = ReadWholeFile(DistFolder() / "package/icon.png").value(), jpeg = BakedJpeg();
  const Bitmap plain = SdlImages().Decode(png);
  SdlImages images;
  images.DecodeAhead([&] { return png; });
  // Another picture is asked for while the PNG is the one decoded ahead, and must get its own
  // pixels.
  EXPECT_EQ(images.Decode(jpeg).pixels, SdlImages().Decode(jpeg).pixels);
  // Asked for twice, as what was decoded ahead may be used up by the first.
  for (int time = 0; time < 2; ++time) {
    const Bitmap ahead = images.Decode(png);
    EXPECT_EQ(std::tie(ahead.width, ahead.height, ahead.pixels),
              std::tie(plain.width, plain.height, plain.pixels));
  }

  // A failure ahead of time must come out of the `Decode` that asks for the same bytes.
  images.DecodeAhead([&] { return png.substr(0, png.size() / 2); });
  EXPECT_THROW(images.Decode(png.substr(0, png.size() / 2)), DataError);
  // Here reading fails before there are bytes to decode. Neither this nor the failure above may
  // spoil the good decode that follows.
  images.DecodeAhead([]() -> std::string { throw DataError("no such file"); });
  EXPECT_THROW(images.Decode(""), DataError);
  EXPECT_EQ(images.Decode(png).pixels, plain.pixels);
}

TEST(FontsTest, NamesADamagedFont) {
  const TemporaryFolder folder;
  // The name is the one that the fonts look for, and "ttcf" is the tag that opens a font
  // collection, so the damage comes after a right beginning.
  WriteWholeFile(folder.path() / "NotoSansCJK-Regular.ttc", "ttcf and then nonsense");
  EXPECT_THAT([&] { SdlFonts fonts(folder.path()); },
              ThrowsMessage<std::runtime_error>(HasSubstr("NotoSansCJK-Regular.ttc")));
}

TEST(FolderPackageTest, ReadsNothingOutsideItsAssets) {
  const TemporaryFolder folder;
  WriteWholeFile(folder.path() / "assets/Android/inside", "bundle");
  WriteWholeFile(folder.path() / "secret", "secret");
  const FolderPackage package(folder.path());
  const std::string assets = package.AssetsUrl(), secret = folder.path() / "secret";

  EXPECT_EQ(package.Read(assets + "Android/inside").bytes, "bundle");
  // Two climbs out of the folder, an absolute path that would replace the folder if joined to it
  // as a path, a URL without the assets' prefix, a folder and a missing file.
  for (const std::string& url : {assets + "../secret", assets + "Android/../../secret", assets + secret,
                                 "file://" + secret, assets + "Android", assets + "missing"}) {
    EXPECT_EQ(package.Read(url).outcome, ReadOutcome::ProtocolError) << url;
  }
}

TEST(SettingsTest, TheUsersFileOverridesMemberByMemberOrIsRefusedByName) {
  const TemporaryFolder folder;
  const auto shipped = folder.path() / "shipped.json", users = folder.path() / "users.json";
  WriteWholeFile(shipped,
                 R"({"testMode": false, "versionCode": 1, "links": {"terms": "a", "privacy": "b"}})");
  // The user's file does not exist yet, which is no error: the shipped settings stand alone.
  EXPECT_EQ(Settings::Load(shipped, users), Settings::Read(shipped));

  // Merged inside objects too: `links.terms` stays "a" while `links.privacy` becomes "c".
  WriteWholeFile(users, R"({"links": {"privacy": "c"}, "testMode": true})");
  EXPECT_EQ(Settings::Load(shipped, users),
            Json::Parse(R"({"testMode": true, "versionCode": 1, "links": {"terms": "a", "privacy": "c"}})"));

  // Empty, cut short, not an object and not UTF-8, then members whose type differs from the
  // shipped one: text for a truth value, a fraction for a whole number and null for text, the last
  // one level down.
  for (const char* bad : {"", "{\"testMode\": tr", "[1]", "\xFF\xFE", R"({"testMode": "yes"})",
                          R"({"versionCode": 1.5})", R"({"links": {"terms": null}})"}) {
    WriteWholeFile(users, bad);
    EXPECT_THAT([&] { Settings::Load(shipped, users); }, ThrowsMessage<DataError>(HasSubstr("users.json")))
        << bad;
  }
}

}  // namespace
