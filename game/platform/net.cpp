// Fetching a page with libcurl: HTTPS only, verified certificates, few redirects, short limits, capped size.
#include "platform/net.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {
namespace {

constexpr size_t max_page_bytes = 256 * 1024;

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
  static Outcome timed_out() { return {std::nullopt, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)}; }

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
void curl_fetch(const std::string& url, Pending& pending) {
  CURL* curl = curl_easy_init();
  if (!curl) return pending.answer({});
  std::string page;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 1500L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(fetch_time_limit.count()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, static_cast<long>(max_page_bytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &page);
  CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  Outcome outcome;
  if (result != CURLE_OK) outcome.error = curl_easy_strerror(result);
  if (result == CURLE_OK && status >= 200 && status < 300) outcome.page = std::move(page);
  pending.answer(std::move(outcome));
  curl_easy_cleanup(curl);
}

// The worker owns its copies of everything it reads, so the caller may stop waiting for it at any time.
void run_worker(std::shared_ptr<Pending> pending, Fetcher installed, std::string url) {
  if (installed) pending->answer({installed(url), {}});
  else curl_fetch(url, *pending);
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
    std::thread(run_worker, pending, seam.installed, url).detach();
  } catch (const std::system_error&) {
    --workers_running;
    return {};
  }
  seam.last = pending;
  return pending->wait(seam.wait_limit);
}

}  // namespace

std::optional<std::string> fetch_page(const std::string& url) {
  Outcome outcome = fetch(url);
  // The library's own words for the failure; nothing the server sent is shown.
  if (!outcome.error.empty()) std::cerr << "curl_easy_perform() failed: " << outcome.error << '\n';
  return outcome.page;
}

void set_fetcher(Fetcher f, std::chrono::milliseconds wait_limit) {
  seam = {std::move(f), wait_limit, nullptr};
}

void net_global_init() { curl_global_init(CURL_GLOBAL_ALL); }
// Skipped while a worker is still inside the library.
void net_global_cleanup() {
  if (workers_running == 0) curl_global_cleanup();
}

}  // namespace platform
