// libcurl, which the game opens when it first calls it. The functions of it that the game calls are defined
// here.

#include <curl/curl.h>

#include <cstdarg>

#include "host/system/LateLibrary.h"

namespace {

LateLibrary& CurlLibrary() {
  static LateLibrary library("libcurl.so.4");
  return library;
}

}  // namespace

#define PASS_ON(...) LATE_FUNCTION(CurlLibrary(), __VA_ARGS__)

PASS_ON(CURLcode, curl_global_init, (long flags), (flags))
PASS_ON(void, curl_free, (void* pointer), (pointer))
PASS_ON(CURL*, curl_easy_init, (), ())
PASS_ON(void, curl_easy_cleanup, (CURL * handle), (handle))
PASS_ON(const char*, curl_easy_strerror, (CURLcode code), (code))
PASS_ON(CURLM*, curl_multi_init, (), ())
PASS_ON(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi))
PASS_ON(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* handle), (multi, handle))
PASS_ON(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* handle), (multi, handle))
PASS_ON(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running))
PASS_ON(CURLMcode, curl_multi_poll,
        (CURLM * multi, curl_waitfd extra[], unsigned int extraCount, int timeoutMs, int* ready),
        (multi, extra, extraCount, timeoutMs, ready))
PASS_ON(CURLMcode, curl_multi_wakeup, (CURLM * multi), (multi))
PASS_ON(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left))
PASS_ON(CURLU*, curl_url, (), ())
PASS_ON(void, curl_url_cleanup, (CURLU * url), (url))
PASS_ON(CURLUcode, curl_url_get, (CURLU * url, CURLUPart part, char** value, unsigned int flags),
        (url, part, value, flags))
PASS_ON(CURLUcode, curl_url_set, (CURLU * url, CURLUPart part, const char* value, unsigned int flags),
        (url, part, value, flags))

// The library's own declarations end their named parameters with an enumeration, which clang warns of as
// it might be promoted; these enumerations are ints on every platform that the game is built for, where
// starting the list after one is as sound as after an int.
static_assert(sizeof(CURLoption) == sizeof(int) && sizeof(CURLINFO) == sizeof(int));

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// An option's number tells the type of its value, which is read as that type and passed on as it came.
extern "C" CURLcode(curl_easy_setopt)(CURL* handle, CURLoption option, ...) {
  static decltype(curl_easy_setopt)* const real =
      CurlLibrary().Find<decltype(curl_easy_setopt)>("curl_easy_setopt");
  std::va_list values;
  va_start(values, option);
  CURLcode code = CURLE_OK;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    code = real(handle, option, va_arg(values, long));
  } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
    code = real(handle, option, va_arg(values, curl_off_t));
  } else if (option >= CURLOPTTYPE_FUNCTIONPOINT && option < CURLOPTTYPE_OFF_T) {
    code = real(handle, option, va_arg(values, void (*)()));
  } else {
    code = real(handle, option, va_arg(values, void*));
  }
  va_end(values);
  return code;
}

// Every piece of information is written where a pointer points.
extern "C" CURLcode(curl_easy_getinfo)(CURL* handle, CURLINFO info, ...) {
  static decltype(curl_easy_getinfo)* const real =
      CurlLibrary().Find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
  std::va_list values;
  va_start(values, info);
  const CURLcode code = real(handle, info, va_arg(values, void*));
  va_end(values);
  return code;
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
