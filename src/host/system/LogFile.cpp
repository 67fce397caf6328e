/*
 * Sends the game's log lines to a rotating file, and errors to stderr as well, for as long as a
 * LogFile lives. The sink it installs owns the logger, and the destructor puts the earlier sink
 * back, so nested LogFiles must end in reverse order.
 */
#include "host/system/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

constexpr std::size_t kLargestFile = 1 << 20;
constexpr std::size_t kOlderFiles = 1;

spdlog::level::level_enum ToSpdlog(Log::Level level) {
  if (level == Log::Level::Error) return spdlog::level::err;
  return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

std::shared_ptr<spdlog::logger> MakeLogger(const std::filesystem::path& file) {
  const auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  // Set on this sink alone, so the file added below still takes the lines under error level.
  logger->sinks().front()->set_level(spdlog::level::err);
  try {
    logger->sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLargestFile, kOlderFiles));
  } catch (const spdlog::spdlog_ex& error) {
    // Without the file, logging goes on with stderr only, which shows just the errors.
    logger->error(error.what());
  }
  // Comes after the file's sink is added, as it reaches only the sinks that the logger has by
  // then.
  logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
  // The lines before a crash are the ones that matter.
  logger->flush_on(spdlog::level::info);
  return logger;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& file)
    : _previous(Log::SetSink([logger = MakeLogger(file)](Log::Level level, std::string_view line) {
        // The line is passed as an argument, so braces in it aren't taken for placeholders.
        logger->log(ToSpdlog(level), "{}", line);
      })) {}

LogFile::~LogFile() { Log::SetSink(std::move(_previous)); }
