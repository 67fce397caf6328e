#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/online/Outcome.h"

enum class DependencyStatus { Available, UnavailableMissing, UnavailableInvalid };
ENUM_NAMES(DependencyStatus, Available, UnavailableMissing, UnavailableInvalid)

/// Says which project of the back-end an app instance talks to.
struct BackendOptions {
  std::string apiKey, projectId, databaseUrl, storageBucket, appId, messageSenderId;

  /// From an object of the settings with members of these names.
  static BackendOptions From(const Json& settings);
};

/// One project's documents and files. Paths are names joined with "/". Any thread may ask it.
class BackendApp {
 public:
  struct FieldEquals {
    std::string field;
    Json value;
  };

  virtual ~BackendApp() = default;

  /// A document's fields, as an object.
  virtual void GetDocument(const std::string& path, Reply<Json> reply) = 0;
  /// A collection's documents, in the database's order.
  virtual void Query(const std::string& collection, std::optional<FieldEquals> where,
                     Reply<std::vector<Json>> reply) = 0;
  /// Writes an object of the storage bucket to a "file://" address.
  virtual void DownloadFile(const std::string& object, const std::string& fileUrl, Reply<> reply) = 0;
};

/// The service behind documents, file storage and crash reports.
class Backend {
 public:
  virtual ~Backend() = default;

  /// Checks, and repairs where it can, what the service needs on the device. Answers on any thread.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
  virtual std::shared_ptr<BackendApp> DefaultApp() = 0;
  virtual std::shared_ptr<BackendApp> CreateApp(const BackendOptions& options, const std::string& name) = 0;
  virtual void EnableCrashReports() = 0;
};
