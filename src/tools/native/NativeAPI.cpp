/*
 * Opens mail and site pages as URLs through the system, and takes the version code from the bridge
 * functions.
 */
#include "tools/native/NativeAPI.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/device/System.h"
#include "tools/native/Bridge.h"

namespace Sablecrest {
namespace {

void OpenSitePage(const char* page) {
  std::string site = app().settings()["siteUrl"].AsString();
  // Keeps the page name from running into the last part of the site's address.
  if (!site.ends_with('/')) site += '/';
  app().device().system->OpenUrl(site + page);
}

}  // namespace

void NativeAPI::Email(const std::string& email, const std::string& subject) {
  // Spaces or an ampersand in the subject would break the query, so it is escaped; the address is
  // inserted as given.
  app().device().system->OpenUrl(fmt::format("mailto:{}?subject={}", email, Strings::EscapeUrl(subject)));
}

int NativeAPI::GetVersionCode() { return Bridge::Bridge::GetVersionCode(); }
void NativeAPI::Privacy() { OpenSitePage("privacy_zh.html"); }
void NativeAPI::Terms() { OpenSitePage("terms_zh.html"); }

}  // namespace Sablecrest
