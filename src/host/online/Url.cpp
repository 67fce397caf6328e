#include "host/online/Url.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace Url {

std::string EscapePath(std::string_view path) {
  std::string escaped;
  for (const char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~/").find(c) != std::string_view::npos;
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::string OfFile(const std::filesystem::path& path) {
  return "file://" + EscapePath(std::filesystem::absolute(path).lexically_normal().string());
}

bool IsLocal(const std::string& url) {
  if (url.starts_with("file:")) return true;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* part = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
  const std::string host = part;
  curl_free(part);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace Url
