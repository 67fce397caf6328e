/*
 * Reads the command line into `Options`, then bakes everything or previews one case, and turns the
 * outcome into an exit status. Errors in the content gather in the project's diagnostics, and
 * `Run` prints them once the work has ended. Other exceptions pass through `Run` to `main`, which
 * prints one line and fails. A command line that cannot be read prints the usage and exits with 2.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <span>

#include "bake/Bake.h"
#include "bake/cases/Preview.h"

namespace {

constexpr const char* kUsage =
    "usage: bake [--content DIR] [--out DIR] [--cache DIR] [--keep-going] [--preview CASE DIR]\n"
    "  --keep-going  write the package even when the content has errors\n"
    "  --preview     check only CASE, and draw its rooms, people and pictures into DIR\n"
    "LAMPLIGHT_BAKE_CACHE, when set, takes the place of --cache.\n";

/// The command line; the defaults suit the repository's root.
struct Options {
  std::string content = "content";
  std::string out = "build/release/dist";
  std::string cache = "build/release/bake-cache";
  bool keepGoing = false;
  std::string previewCase, previewFolder;
};

// Starts behind the program's name. An unknown option, or one with too few values after it, gives
// nothing.
std::optional<Options> ParseOptions(std::span<char*> arguments) {
  Options options;
  for (size_t index = 1; index < arguments.size(); ++index) {
    const std::string_view name = arguments[index];
    // For "bake --out" this is 1 + 1 - 1 - 1 = 0, so no branch takes the option and the usage is
    // shown.
    const size_t valuesLeft = arguments.size() - index - 1;
    if (name == "--content" && valuesLeft >= 1) {
      options.content = arguments[++index];
    } else if (name == "--out" && valuesLeft >= 1) {
      options.out = arguments[++index];
    } else if (name == "--cache" && valuesLeft >= 1) {
      options.cache = arguments[++index];
    } else if (name == "--preview" && valuesLeft >= 2) {
      options.previewCase = arguments[++index];
      options.previewFolder = arguments[++index];
    } else if (name == "--keep-going") {
      options.keepGoing = true;
    } else {
      return std::nullopt;
    }
  }
  // Read after the loop so that it overrides --cache; a variable that is set but empty counts as
  // unset.
  if (const char* shared = std::getenv("LAMPLIGHT_BAKE_CACHE"); shared && *shared) options.cache = shared;
  return options;
}

void BakeAll(bake::Project& project, const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  bake::Compile(project);
  bake::AddFonts(project.distribution);
  // Leaves before anything is written to the output folder; `Run` prints the errors. With
  // --keep-going the package is written, yet `Run` still returns failure.
  if (project.diagnostics.ErrorCount() > 0 && !options.keepGoing) return;

  const int bundles = project.distribution.Write(options.out, project.jobs);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  fmt::print("bake: {} jobs run, {} bundles written, {:.1f} s\n", project.jobs.JobsRun(), bundles,
             elapsed.count());
}

int Run(const Options& options) {
  if (!std::filesystem::is_directory(options.content))
    throw std::runtime_error("no folder " + options.content);
  bake::Project project(options.content, options.cache);
  const bool isPreview = !options.previewCase.empty();
  // Must be taken before the preview runs: these are the errors that creating the project has
  // reported, and a preview leaves them out of its result.
  const auto errorsElsewhere = isPreview ? project.diagnostics.Report() : std::vector<std::string>();
  try {
    if (isPreview) {
      bake::PreviewCase(project, options.previewCase, options.previewFolder);
    } else {
      BakeAll(project, options);
    }
  } catch (const bake::ContentError& error) {
    // Such an error ends the work but joins those found before it, so they are printed together.
    project.diagnostics.Error(error.where, error.what());
  }

  auto errors = project.diagnostics.Report();
  // Removes by equal text. With three errors from before and two new ones, only the two are
  // printed and counted, and without new ones the preview succeeds.
  for (const std::string& error : errorsElsewhere) std::erase(errors, error);
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  if (errors.empty()) return EXIT_SUCCESS;
  fmt::print(stderr, "bake: {} {} in {}\n", errors.size(), errors.size() == 1 ? "error" : "errors",
             options.content);
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseOptions({argv, static_cast<size_t>(argc)});
  if (!options) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  try {
    return Run(*options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
