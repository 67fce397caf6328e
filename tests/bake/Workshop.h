#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// A temporary content folder to write files into, bake, and read the result of.
class Workshop : public testing::Test {
 protected:
  struct Outcome {
    std::vector<std::string> errors;
    int jobsRun = 0;
    int bundlesWritten = 0;
  };

  Workshop();
  ~Workshop() override;

  void Write(const std::string& file, std::string_view text) const;
  /// As the command does: content with errors is not written.
  Outcome Bake() const;

  /// An entry of a baked bundle; throws when there is none.
  std::string Entry(const std::string& name, const std::string& bundle = "package/assets/resources") const;
  nlohmann::json Json(const std::string& path) const { return nlohmann::json::parse(Entry(path + ".json")); }

  const std::filesystem::path root;
  const std::filesystem::path content = root / "content", cache = root / "cache", dist = root / "dist";
};

}  // namespace bake
