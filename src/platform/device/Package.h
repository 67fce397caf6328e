#pragma once

#include <string>

#include "platform/base/EnumNames.h"

enum class ReadOutcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
ENUM_NAMES(ReadOutcome, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

/// The files that ship with the application. Any thread may read them.
class Package {
 public:
  struct Result {
    ReadOutcome outcome = ReadOutcome::InProgress;
    std::string bytes;
  };

  virtual ~Package() = default;

  virtual std::string DataPath() const = 0;
  /// Reads an address that begins with `AssetsUrl()`. One that leads anywhere else is a `ProtocolError`.
  virtual Result Read(const std::string& url) const = 0;

  std::string AssetsUrl() const { return "jar:file://" + DataPath() + "!/assets/"; }
};
