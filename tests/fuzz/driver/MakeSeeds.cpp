// Makes the fuzzers' seed corpora from the baked game: fuzz_seeds DIST OUT writes OUT/<target>/ for each
// target, small enough to be read a thousand times a second.

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "host/online/Crypto.h"
#include "host/sdl/SdlImages.h"
#include "host/storage/FolderPackage.h"
#include "platform/assets/Archive.h"
#include "platform/base/Json.h"
#include "rig/Places.h"
#include "rig/Zip.h"

namespace fs = std::filesystem;

namespace {

/// The largest file of a pack that a seed holds, and the number of files of each pack that become seeds.
constexpr std::size_t kBundleEntryBytes = 6 << 10;
constexpr int kFilesOfAPack = 16;
/// The largest picture or icon that a seed holds.
constexpr std::size_t kPictureBytes = 48 << 10;
/// The side of an icon shrunk for a seed, in pixels.
constexpr int kIconSide = 12;
// The cap on text seeds, marked-up and plain ones counted together.
constexpr std::size_t kMostTexts = 1500;

/// The referrer key of the fuzz target's settings, as hex digits.
constexpr std::string_view kReferrerKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

// One target's corpus folder. The running number put before each name keeps equal names apart: two
// texts become 0000-marked.txt and 0001-marked.txt.
class Seeds {
 public:
  Seeds(fs::path out, std::string target) : _folder(std::move(out) / target) {
    fs::create_directories(_folder);
  }
  void Add(std::string_view name, std::string_view bytes) {
    WriteWholeFile(_folder / fmt::format("{:04}-{}", _count++, name), bytes);
  }
  int count() const { return _count; }

 private:
  fs::path _folder;
  int _count = 0;
};

// Two lowercase digits a byte. Reading the bytes as unsigned keeps those from 0x80 up from turning
// negative before they are formatted.
std::string Hex(std::string_view bytes) {
  std::string digits;
  for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

// Takes the digits in pairs, so an odd last digit is dropped: "0a1" gives the single byte 0x0A. A
// pair that does not start with a hex digit makes std::stoi throw.
std::string FromHex(std::string_view digits) {
  std::string bytes;
  for (std::size_t at = 0; at + 1 < digits.size(); at += 2)
    bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
  return bytes;
}

/// The ciphertext followed by its tag, as the referrer carries it.
std::string Seal(std::string_view key, std::string_view nonce, std::string_view plain) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // GCM ciphertext is as long as its plaintext, so the 16 extra bytes are room for the tag: 20
  // bytes of text give 36.
  std::string sealed(plain.size() + 16, '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  const auto* in = reinterpret_cast<const unsigned char*>(plain.data());
  int written = 0;
  // The cipher is chosen first, without key or nonce, because the nonce length has to be set
  // before the nonce itself is handed over.
  EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
  EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr);
  EVP_EncryptInit_ex(context.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                     reinterpret_cast<const unsigned char*>(nonce.data()));
  EVP_EncryptUpdate(context.get(), out, &written, in, static_cast<int>(plain.size()));
  // Adds no bytes in GCM, but it completes the tag, which can be fetched only afterwards.
  EVP_EncryptFinal_ex(context.get(), out + written, &written);
  EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, 16, out + plain.size());
  return sealed;
}

// Percent-encodes every byte that is not a letter or digit, so that an & or = inside the text
// cannot split the referrer's query string: { becomes %7B.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text)
    escaped += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
  return escaped;
}

/// Each pack as small bundles: one of its JSON files, with the entries of its sprite index that the file
/// names; and its smallest pictures, each with an entry of its own.
void BundleSeeds(const fs::path& dist, Seeds& seeds) {
  std::vector<fs::path> packs;
  for (const auto& entry : fs::directory_iterator(dist / "online/packs"))
    if (entry.path().extension() == ".zip") packs.push_back(entry.path());
  packs.push_back(dist / "package/assets/resources");
  // A directory is listed in no set order; sorting gives the seeds the same numbers from run to
  // run.
  std::ranges::sort(packs);
  for (const fs::path& pack : packs) {
    const Archive archive(ReadWholeFile(pack).value());
    const Json sprites = archive.Has("sprites.json") ? Json::Parse(archive.Read("sprites.json")) : Json();
    std::vector<std::pair<std::size_t, std::string>> pictures;
    int files = 0;
    for (const std::string& name : archive.Entries()) {
      // The index is not a seed of its own: each seed gets a cut-down one, built below.
      if (name == "sprites.json") continue;
      // Whatever is neither JSON nor text counts as a picture. Its size goes first in the pair, so
      // that sorting puts the smallest ahead.
      if (!name.ends_with(".json") && !name.ends_with(".txt")) {
        pictures.emplace_back(archive.Read(name).size(), name);
        continue;
      }
      const std::string content = archive.Read(name);
      // Goes on rather than stopping once the pack has its 16 files, because pictures may still
      // follow among the entries.
      if (content.size() > kBundleEntryBytes || files == kFilesOfAPack) continue;
      ZipEntries seed{{name, content}};
      Json::Members named;
      if (sprites.isObject()) {
        // A plain text search, so it works for .txt files as well. The quotes make it match whole
        // paths: "ui/star" is not found in "ui/star_big".
        for (const auto& [path, entry] : sprites.AsObject())
          if (content.find('"' + path + '"') != std::string::npos) named.emplace_back(path, entry);
      }
      if (!named.empty()) seed["sprites.json"] = Json(std::move(named)).Dump();
      seeds.Add(pack.stem().string() + ".zip", MakeZip(seed));
      ++files;
    }
    std::ranges::sort(pictures);
    for (std::size_t i = 0; i < std::min<std::size_t>(2, pictures.size()); ++i) {
      // The pictures are in ascending size, so once one is too large the rest are too.
      if (pictures[i].first > kPictureBytes) break;
      const std::string& name = pictures[i].second;
      // The size is a fixed 64 by 64, whatever the picture measures.
      const Json index =
          Json::Members{{"picture", Json::Members{{"file", name}, {"size", Json::Array{64, 64}}}}};
      seeds.Add(pack.stem().string() + "-picture.zip",
                MakeZip({{name, archive.Read(name)}, {"sprites.json", index.Dump()}}));
    }
  }
}

/// The texts of every bundle, the marked-up ones first.
void RichTextSeeds(const fs::path& dist, Seeds& seeds) {
  std::vector<std::string> marked, plain;
  std::vector<fs::path> packs{dist / "package/assets/resources"};
  for (const auto& entry : fs::directory_iterator(dist / "online/packs"))
    if (entry.path().extension() == ".zip") packs.push_back(entry.path());
  for (const fs::path& pack : packs) {
    const Archive archive(ReadWholeFile(pack).value());
    for (const std::string& name : archive.Entries()) {
      if (!name.starts_with("Text/") || !name.ends_with(".json")) continue;
      const Json texts = Json::Parse(archive.Read(name));
      for (const auto& [key, text] : texts.AsObject()) {
        if (!text.isString()) continue;
        (text.AsString().find('<') != std::string::npos ? marked : plain).push_back(text.AsString());
      }
    }
  }
  // Marked-up texts take their places first, and the plain ones share what is left of the cap.
  for (const std::string& text : marked) {
    if (seeds.count() < static_cast<int>(kMostTexts)) seeds.Add("marked.txt", text);
  }
  // Takes every seventh plain text, to spread the choice over the packs. With 1400 marked texts,
  // 100 places are left, filled by plain texts 0, 7, 14 and so on up to 693.
  for (std::size_t i = 0; i < plain.size() && seeds.count() < static_cast<int>(kMostTexts); i += 7)
    seeds.Add("plain.txt", plain[i]);
}

void ReferrerSeeds(const Json& settings, Seeds& seeds) {
  const std::string source = settings["referrer"]["source"].AsString();
  // The payloads differ in shape: one with text in all five fields, one with fields left out and
  // an extra null, and one with a number and a boolean where the first has text.
  const std::vector<Json::Members> payloads{
      {{"campaign_name", "autumn_mysteries"},
       {"adgroup_name", "detectives_25_40"},
       {"campaign_id", "120210000000001234"},
       {"adgroup_id", "120210000000005678"},
       {"publisher_platform", "social"}},
      {{"campaign_name", "灯影"}, {"campaign_id", "12345"}, {"extra", Json()}},
      {{"adgroup_id", 120210000000005678}, {"publisher_platform", true}}};
  for (std::size_t i = 0; i < payloads.size(); ++i) {
    // Eleven fixed bytes and the payload's index make a 12-byte nonce. It differs for each
    // payload, since GCM must not use a nonce twice with one key.
    const std::string nonce = FromHex(fmt::format("0001020304050607080900{:02x}", i));
    const std::string sealed = Seal(FromHex(kReferrerKey), nonce, Json(payloads[i]).Dump());
    // The nonce travels beside the sealed data, as opening it takes both.
    const Json content = Json::Members{
        {"t", 1}, {"app", 1}, {"source", Json::Members{{"nonce", Hex(nonce)}, {"data", Hex(sealed)}}}};
    seeds.Add("campaign.txt",
              fmt::format("utm_source={}&utm_medium=cpc&utm_content={}", source, Escape(content.Dump())));
  }
  // This one has no utm_content, and so no sealed payload.
  seeds.Add("organic.txt", "utm_source=google-play&utm_medium=organic");
}

/// Each icon also shrunk to a few pixels, which decodes in a moment.
void IconSeeds(const fs::path& folder, Seeds& seeds) {
  // SavePng writes to a file, so each small icon passes through this folder and is read back; the
  // next one overwrites it.
  const TemporaryFolder scratch;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const Bitmap icon = SdlImages().Decode(ReadWholeFile(entry.path()).value());
    Bitmap small{kIconSide, kIconSide, std::vector<std::uint8_t>(kIconSide * kIconSide * 4)};
    for (int y = 0; y < kIconSide; ++y) {
      for (int x = 0; x < kIconSide; ++x) {
        // Picks the nearest source pixel, at 4 bytes each. Multiplying before dividing keeps the
        // integer result useful: in an icon 96 pixels wide, column 5 reads column 5 * 96 / 12 =
        // 40. The last, 11, reads 88, so the index stays inside the icon.
        const std::size_t from = (static_cast<std::size_t>(y * icon.height / kIconSide) * icon.width +
                                  static_cast<std::size_t>(x * icon.width / kIconSide)) *
                                 4;
        std::copy_n(icon.pixels.begin() + static_cast<long>(from), 4,
                    small.pixels.begin() + static_cast<long>(y * kIconSide + x) * 4);
      }
    }
    SdlImages::SavePng(small, scratch.path() / "icon.png");
    seeds.Add("small-" + entry.path().filename().string(),
              ReadWholeFile(scratch.path() / "icon.png").value());
  }
}

// Searches subfolders too, and passes over files above kPictureBytes. The extension is compared
// with its dot and in exact case.
void CopyFiles(const fs::path& folder, std::string_view extension, Seeds& seeds) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension && fs::file_size(entry.path()) <= kPictureBytes)
      seeds.Add(entry.path().filename().string(), ReadWholeFile(entry.path()).value());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "fuzz_seeds DIST OUT\n";
    return 2;
  }
  const fs::path dist = argv[1], out = argv[2];
  const Json settings = Json::Parse(ReadWholeFile(dist / "settings.json").value());

  // The folder names are the names under which the targets are registered.
  Seeds bundles(out, "Bundle"), texts(out, "RichText"), index(out, "PackIndex"), remote(out, "RemoteValues"),
      referrer(out, "Referrer"), houseAds(out, "HouseAds");
  BundleSeeds(dist, bundles);
  RichTextSeeds(dist, texts);
  index.Add("index.json", ReadWholeFile(dist / "online/packs/index.json").value());
  remote.Add("remote-config.json", ReadWholeFile(dist / "online/remote-config.json").value());
  ReferrerSeeds(settings, referrer);
  // The house-ad calls share one Seeds, so the numbering runs on and equal file names from
  // different folders do not collide.
  CopyFiles(dist / "online/documents/house-ads", ".json", houseAds);
  CopyFiles(dist / "online/storage/house-ads", ".png", houseAds);
  // The copy above already reaches this folder and takes the icons that are small enough as they
  // are; this adds a shrunk version of each, whatever its file size.
  IconSeeds(dist / "online/storage/house-ads/icons", houseAds);
  CopyFiles(dist / "online/ads", ".png", houseAds);
  for (const Seeds* seeds : {&bundles, &texts, &index, &remote, &referrer, &houseAds})
    std::cout << seeds->count() << " ";
  std::cout << "seeds\n";
  return 0;
}
