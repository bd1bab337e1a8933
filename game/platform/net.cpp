// Fetching a page with libcurl: HTTPS only, verified certificates, few redirects, short limits, capped size.
// The library is opened by the first fetch's worker, so that start-up neither loads it nor waits for it.
#include "platform/net.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdlib>

#include <atomic>
#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/console.h"

namespace platform {
namespace {

constexpr size_t max_page_bytes = 256 * 1024;

// The few library calls a fetch makes, looked up once in the library opened at run time.
struct Curl {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_global_cleanup) global_cleanup = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

template <typename F>
bool look_up(void* library, const char* name, F& target) {
  target = reinterpret_cast<F>(dlsym(library, name));
  return target != nullptr;
}

std::once_flag curl_once;
Curl curl_calls;
std::atomic<const Curl*> curl_ready{nullptr};

// The library with every call found and its global set-up done, or null when it cannot be had.
const Curl* open_curl() {
  std::call_once(curl_once, [] {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    Curl& c = curl_calls;
    bool found =
        look_up(library, "curl_global_init", c.global_init) &&
        look_up(library, "curl_global_cleanup", c.global_cleanup) && look_up(library, "curl_easy_init", c.easy_init) &&
        look_up(library, "curl_easy_setopt", c.easy_setopt) && look_up(library, "curl_easy_perform", c.easy_perform) &&
        look_up(library, "curl_easy_getinfo", c.easy_getinfo) &&
        look_up(library, "curl_easy_cleanup", c.easy_cleanup) &&
        look_up(library, "curl_easy_strerror", c.easy_strerror);
    if (found && c.global_init(CURL_GLOBAL_ALL) == CURLE_OK) curl_ready = &c;
  });
  return curl_ready;
}

// The library's own words for these two, for when it may not be loaded.
constexpr const char* timeout_words = "Timeout was reached";
constexpr const char* no_library_words = "libcurl could not be loaded";
constexpr const char* no_host_words = "Couldn't resolve host name";

// The host of an https address, or empty.
std::string host_of(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  if (!url.starts_with(scheme)) return {};
  std::string rest = url.substr(scheme.size());
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string::npos) rest.erase(0, at + 1);
  if (rest.starts_with('[')) return rest.substr(1, rest.find(']') - 1);
  return rest.substr(0, rest.find(':'));
}

bool proxy_set() {
  for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

bool system_resolves(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), "443", &hints, &found) != 0) return false;
  freeaddrinfo(found);
  return true;
}

// Without a network the name lookup fails at once: the library, and the thirty it pulls in, are then
// never loaded. Through a proxy the name need not resolve here.
bool host_resolves(const std::string& url, NameLookup lookup) {
  if (proxy_set()) return true;
  const std::string host = host_of(url);
  if (host.empty()) return true;
  return (lookup ? lookup : system_resolves)(host);
}

struct Outcome {
  std::optional<std::string> page;
  std::string error;  // the library's words for a failure; empty when it has none
};

// One fetch, shared by the caller and its worker, so that either may be the last to let go of it.
class Pending {
 public:
  void answer(Outcome outcome) {
    std::lock_guard hold(lock_);
    outcome_ = std::move(outcome);
    answered_ = true;
    changed_.notify_all();
  }
  void end() {
    std::lock_guard hold(lock_);
    ended_ = true;
  }
  // The answer, or a time-out when none came before the limit.
  Outcome wait(std::chrono::milliseconds limit) {
    std::unique_lock hold(lock_);
    if (!changed_.wait_for(hold, limit, [this] { return answered_; })) timed_out_ = true;
    return timed_out_ ? timed_out() : outcome_;
  }
  // Still busy after failing: a name lookup that never answers holds its worker long after.
  std::optional<Outcome> failure_in_progress() {
    std::lock_guard hold(lock_);
    if (ended_ || (answered_ && outcome_.page)) return std::nullopt;
    return timed_out_ ? timed_out() : outcome_;
  }

 private:
  static Outcome timed_out() { return {std::nullopt, timeout_words}; }

  std::mutex lock_;
  std::condition_variable changed_;
  bool answered_ = false;
  bool ended_ = false;
  bool timed_out_ = false;
  Outcome outcome_;
};

struct NetSeam {
  Fetcher installed;
  std::chrono::milliseconds wait_limit = fetch_time_limit;
  std::shared_ptr<Pending> last;
  NameLookup lookup = nullptr;
};

NetSeam seam;
std::atomic<int> workers_running{0};

size_t collect(char* data, size_t size, size_t count, void* target) {
  auto* page = static_cast<std::string*>(target);
  size_t bytes = size * count;
  if (page->size() + bytes > max_page_bytes) return 0;
  page->append(data, bytes);
  return bytes;
}

// Answers before the clean-up, which waits for the library's own name-lookup thread.
void curl_fetch(const std::string& url, NameLookup lookup, Pending& pending) {
  if (!host_resolves(url, lookup)) return pending.answer({std::nullopt, no_host_words});
  const Curl* lib = open_curl();
  if (!lib) return pending.answer({std::nullopt, no_library_words});
  CURL* curl = lib->easy_init();
  if (!curl) return pending.answer({});
  std::string page;
  lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 1500L);
  lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(fetch_time_limit.count()));
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib->easy_setopt(curl, CURLOPT_MAXFILESIZE, static_cast<long>(max_page_bytes));
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  lib->easy_setopt(curl, CURLOPT_WRITEDATA, &page);
  CURLcode result = lib->easy_perform(curl);
  long status = 0;
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  Outcome outcome;
  if (result != CURLE_OK) outcome.error = lib->easy_strerror(result);
  if (result == CURLE_OK && status >= 200 && status < 300) outcome.page = std::move(page);
  pending.answer(std::move(outcome));
  lib->easy_cleanup(curl);
}

// The worker owns its copies of everything it reads, so the caller may stop waiting for it at any time.
void run_worker(std::shared_ptr<Pending> pending, Fetcher installed, NameLookup lookup, std::string url) {
  if (installed) pending->answer({installed(url), {}});
  else curl_fetch(url, lookup, *pending);
  pending->end();
  --workers_running;
}

Outcome fetch(const std::string& url) {
  if (seam.last) {
    if (auto failure = seam.last->failure_in_progress()) return *failure;
  }
  auto pending = std::make_shared<Pending>();
  ++workers_running;
  try {
    std::thread(run_worker, pending, seam.installed, seam.lookup, url).detach();
  } catch (const std::system_error&) {
    --workers_running;
    return {};
  }
  seam.last = pending;
  return pending->wait(seam.wait_limit);
}

}  // namespace

std::optional<std::string> fetch_page(const std::string& url) {
  // The screen so far shows while the check waits.
  console().flush();
  Outcome outcome = fetch(url);
  // The library's own words for the failure; nothing the server sent is shown.
  if (!outcome.error.empty()) std::cerr << "curl_easy_perform() failed: " << outcome.error << '\n';
  return outcome.page;
}

void set_fetcher(Fetcher f, std::chrono::milliseconds wait_limit) {
  seam.installed = std::move(f);
  seam.wait_limit = wait_limit;
  seam.last = nullptr;
}

Fetcher installed_fetcher() { return seam.installed; }

std::chrono::milliseconds fetch_wait_limit() { return seam.wait_limit; }

void set_name_lookup(NameLookup lookup) { seam.lookup = lookup; }

NameLookup installed_name_lookup() { return seam.lookup; }

// Skipped while a worker is still inside the library, and when no fetch ever opened it.
void net_global_cleanup() {
  if (workers_running != 0) return;
  if (const Curl* lib = curl_ready.load()) lib->global_cleanup();
}

}  // namespace platform
