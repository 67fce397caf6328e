#include "host/online/Url.h"

#include <curl/curl.h>

#include <memory>

#include "platform/base/Strings.h"

namespace Url {

std::string OfFile(const std::filesystem::path& path) {
  return "file://" + Strings::EscapeUrl(std::filesystem::absolute(path).lexically_normal().string());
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
