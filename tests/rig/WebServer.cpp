/*
 * Serves the built online folder from a real nginx on a loopback port, for tests that change
 * files, restart the server or read its log. The constructor reserves a port, links the built
 * files into a temporary root and starts nginx. Every Restart uses the same port, because the
 * reserving socket stays open until the destructor.
 */
#include "rig/WebServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Doubled braces are fmt's escape for single ones. The two empty pairs take the port and the extra
// directives.
constexpr const char* kConfiguration = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
  log_format brief '$status $uri';
  access_log access.log brief;
  client_body_temp_path temp;
  proxy_temp_path temp;
  fastcgi_temp_path temp;
  uwsgi_temp_path temp;
  scgi_temp_path temp;
  server {{
    listen 127.0.0.1:{} reuseport;
    root root;
    {}
  }}
}}
)";

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

bool Accepts(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return connected;
}

}  // namespace

// This socket is bound but never listens, so it holds the port without taking connections from
// nginx.
WebServer::WebServer() : _reservation(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (bind(_reservation, reinterpret_cast<sockaddr*>(&address), size) != 0)
    throw std::runtime_error("no port");
  getsockname(_reservation, reinterpret_cast<sockaddr*>(&address), &size);
  _port = ntohs(address.sin_port);
  const int yes = 1;
  // Set after the bind, so that the port was picked as an unshared one. nginx, which listens with
  // reuseport, can then bind beside it.
  setsockopt(_reservation, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);

  const fs::path built = DistFolder() / "online";
  for (const auto& entry : fs::recursive_directory_iterator(built)) {
    const fs::path link = root() / entry.path().lexically_relative(built);
    fs::create_directories(link.parent_path());
    // Folders are real and files are links, so the root can be changed without touching the build.
    if (entry.is_regular_file()) fs::create_symlink(entry, link);
  }
  Restart();
}

WebServer::~WebServer() {
  Stop();
  close(_reservation);
}

void WebServer::Restart(const std::string& directives) {
  Stop();
  WriteWholeFile(_folder.path() / "nginx.conf", fmt::format(kConfiguration, _port, directives));
  // The prefix makes the relative names in the configuration fall inside the temporary folder.
  _nginx.emplace(
      std::vector<std::string>{LAMPLIGHT_NGINX, "-p", _folder.path(), "-c", "nginx.conf", "-e", "stderr"});
  if (!Eventually([this] { return Accepts(_port); }))
    throw std::runtime_error("no nginx: " + _nginx->Output());
}

void WebServer::Stop() {
  // Killed outright, so that Process's destructor has little to wait for.
  if (_nginx) _nginx->Signal(SIGKILL);
  _nginx.reset();
}

void WebServer::Put(const std::string& path, std::string_view bytes) {
  // The path may be a link, and writing through it would change the built file.
  Remove(path);
  WriteWholeFile(root() / path, bytes);
}

void WebServer::Remove(const std::string& path) { fs::remove(root() / path); }

std::vector<std::string> WebServer::Requests(std::string_view part) const {
  std::vector<std::string> requests;
  std::ifstream log(_folder.path() / "access.log");
  for (std::string line; std::getline(log, line);) {
    // A line is like "404 /a.json", so a part can match the status as well as the path.
    if (line.find(part) != std::string::npos) requests.push_back(line);
  }
  return requests;
}
