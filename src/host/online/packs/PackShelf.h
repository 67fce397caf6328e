#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/PackDelivery.h"

/// The packs on this device: those shipped in the package, those delivered, and parts of downloads.
/// A delivered pack is `<name>.zip`, with the SHA-256 it was verified against in `<name>.sha256`.
class PackShelf {
 public:
  PackShelf(std::filesystem::path shippedFolder, std::filesystem::path deliveredFolder);

  static bool IsPackName(const std::string& pack);

  bool Has(const std::string& pack) const;
  std::vector<std::string> Delivered() const;
  std::string HashOf(const std::string& pack) const;
  /// A delivered pack that no longer matches its hash is removed, and reads as none.
  std::optional<std::string> Read(const std::string& pack) const;

  /// Where this edition of a pack is downloaded to. Parts of its other editions are removed.
  std::filesystem::path PreparePart(const std::string& pack, const std::string& hash) const;
  /// Makes a finished part the delivered pack when it matches `hash`, and removes it when not.
  PackError Accept(const std::string& pack, const std::filesystem::path& part, const std::string& hash) const;

 private:
  std::filesystem::path ZipPath(const std::string& pack) const { return _delivered / (pack + ".zip"); }
  std::filesystem::path HashPath(const std::string& pack) const { return _delivered / (pack + ".sha256"); }
  std::vector<std::filesystem::path> List(std::string_view extension) const;

  std::filesystem::path _shipped;
  std::filesystem::path _delivered;
};
