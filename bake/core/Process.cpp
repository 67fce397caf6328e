/*
 * Runs a program through GLib, collects its standard output and turns a failure into an exception.
 */
#include "bake/core/Process.h"

#include <gio/gio.h>

#include <stdexcept>

#include "bake/core/Owned.h"

namespace bake {

std::string RunProgram(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  // GLib finds the end of the list by this null.
  argv.push_back(nullptr);

  GError* error = nullptr;
  GBytes* output = nullptr;
  const auto process =
      Owned(g_subprocess_newv(argv.data(), G_SUBPROCESS_FLAGS_STDOUT_PIPE, &error), g_object_unref);
  // Stops at the first failure, so `error` is set once at most. The last call also fails on a
  // nonzero exit status.
  const bool succeeded =
      process && g_subprocess_communicate(process.get(), nullptr, nullptr, &output, nullptr, &error) &&
      g_subprocess_wait_check(process.get(), nullptr, &error);
  const auto bytes = Owned(output, g_bytes_unref);
  if (!succeeded) throw std::runtime_error(arguments.front() + ": " + Owned(error, g_error_free)->message);

  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
  // Built from both ends, so zero bytes in the output are kept.
  return {data, data + size};
}

}  // namespace bake
