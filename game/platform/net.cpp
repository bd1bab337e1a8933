// Fetching a page with libcurl: HTTPS only, verified certificates, few redirects, short limits, capped size.
#include "platform/net.h"

#include <curl/curl.h>

#include <iostream>

namespace platform {
namespace {

constexpr size_t max_page_bytes = 256 * 1024;

Fetcher& installed() {
  static Fetcher f;
  return f;
}

size_t collect(char* data, size_t size, size_t count, void* target) {
  auto* page = static_cast<std::string*>(target);
  size_t bytes = size * count;
  if (page->size() + bytes > max_page_bytes) return 0;
  page->append(data, bytes);
  return bytes;
}

std::optional<std::string> curl_fetch(const std::string& url) {
  CURL* curl = curl_easy_init();
  if (!curl) return std::nullopt;
  std::string page;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 1500L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 3000L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, static_cast<long>(max_page_bytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &page);
  CURLcode result = curl_easy_perform(curl);
  // The library's own words for the failure; nothing the server sent is shown.
  if (result != CURLE_OK) std::cerr << "curl_easy_perform() failed: " << curl_easy_strerror(result) << '\n';
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (result != CURLE_OK || status < 200 || status >= 300) return std::nullopt;
  return page;
}

}  // namespace

std::optional<std::string> fetch_page(const std::string& url) {
  if (installed()) return installed()(url);
  return curl_fetch(url);
}

void set_fetcher(Fetcher f) { installed() = std::move(f); }

void net_global_init() { curl_global_init(CURL_GLOBAL_ALL); }
void net_global_cleanup() { curl_global_cleanup(); }

}  // namespace platform
