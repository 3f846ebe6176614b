/*
 * Runs HTTP GETs through one libcurl multi handle, with the library's functions looked up at run
 * time. get() sets up a transfer and files it under an id; poll() lets curl move all of them on,
 * and curl's callbacks only store bytes and counts in the transfer. The caller's handlers run from
 * poll() afterwards, outside curl, so they may cancel or start requests. A transfer leaves the map
 * before its error or complete handler runs, and its easy handle leaves the multi handle before it
 * is freed.
 */
#include "platform/curl_http.h"

#include <dlfcn.h>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace quorlin {

namespace {

// libcurl, loaded at the first request rather than with the program: it brings some thirty
// libraries (TLS, compression, directory and login services), whose loading and start-up would
// otherwise be paid by every run, most of which make no request.
struct CurlApi {
  // True only when every function below was found and global_init succeeded. get() makes the multi
  // handle only then, and the other calls depend on that handle or on an easy handle made after
  // it.
  bool loaded = false;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
};

const CurlApi& curl() {
  // Runs once, at the first call. A failed load is kept as well, so it is not tried again and
  // later requests fail the same way.
  static const CurlApi api = [] {
    CurlApi a;
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return a;
    auto bind = [lib](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      return fn != nullptr;
    };
    // The chain stops at the first name not found; global_init comes last because its own pointer
    // must be bound before it is called.
    a.loaded = bind(a.easy_cleanup, "curl_easy_cleanup") &&
               bind(a.easy_getinfo, "curl_easy_getinfo") &&
               bind(a.easy_init, "curl_easy_init") &&
               bind(a.easy_setopt, "curl_easy_setopt") &&
               bind(a.easy_strerror, "curl_easy_strerror") &&
               bind(a.global_init, "curl_global_init") &&
               bind(a.multi_add_handle, "curl_multi_add_handle") &&
               bind(a.multi_cleanup, "curl_multi_cleanup") &&
               bind(a.multi_info_read, "curl_multi_info_read") &&
               bind(a.multi_init, "curl_multi_init") &&
               bind(a.multi_perform, "curl_multi_perform") &&
               bind(a.multi_remove_handle, "curl_multi_remove_handle") &&
               a.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return a;
  }();
  return api;
}

}  // namespace

// One request's state. Curl keeps raw pointers to this object and to its errorText, so it must
// stay at one address while the transfer runs: the map holds it by unique_ptr, and moving that
// pointer does not move the object.
struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  HttpHandlers handlers;
  std::vector<std::uint8_t> body;
  std::uint64_t maxBody = 0;
  bool tooLarge = false;
  std::uint64_t loaded = 0, total = 0;          // as curl last reported them
  std::uint64_t shownLoaded = 0, shownTotal = 0;  // as last passed to the progress handler
  bool added = false;  // in the multi handle
  bool failedAtStart = false;
  std::string startFailure;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // Null when the request failed before a handle was made. A handle still in the multi handle
    // must be removed from it before this runs.
    if (easy) curl().easy_cleanup(easy);
  }
};

namespace {

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<CurlHttpClient::Transfer*>(user);
  std::size_t n = size * count;
  // Checked before the bytes are stored, so the body never exceeds the limit: with maxBody 100 and
  // 90 bytes held, a piece of 10 is taken and one of 11 ends the transfer.
  if (t->body.size() + n > t->maxBody) {
    t->tooLarge = true;
    return 0;  // curl fails the transfer
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* t = static_cast<CurlHttpClient::Transfer*>(user);
  // Clamped at 0, since a negative count would turn into a huge unsigned one.
  t->loaded = static_cast<std::uint64_t>(std::max<curl_off_t>(0, dlnow));
  t->total = static_cast<std::uint64_t>(std::max<curl_off_t>(0, dltotal));
  // Any other value but curl's own "continue" code would abort the transfer.
  return 0;
}

bool isHttpUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : options_(options) {}

CurlHttpClient::~CurlHttpClient() {
  // Easy handles are detached first, then freed by clear(), and the multi handle they belonged to
  // goes last.
  for (auto& [id, t] : transfers_)
    if (t->added) curl().multi_remove_handle(multi_, t->easy);
  transfers_.clear();
  if (multi_) curl().multi_cleanup(multi_);
}

HttpRequestId CurlHttpClient::get(const std::string& url, HttpHandlers handlers) {
  HttpRequestId id = nextId_++;
  auto t = std::make_unique<Transfer>();
  t->handlers = std::move(handlers);
  t->maxBody = options_.maxBodyBytes;
  // A request that cannot start fails at the next poll, like any other failure.
  auto failLater = [&](std::string why) {
    // Leaves t empty, so get() must return at once after calling this. The transfer is not marked
    // as added, so no later step removes it from the multi handle.
    t->failedAtStart = true;
    t->startFailure = std::move(why);
    transfers_.emplace(id, std::move(t));
    return id;
  };
  if (!isHttpUrl(url)) return failLater("not an http or https address: \"" + url + "\"");
  if (!multi_ && curl().loaded) multi_ = curl().multi_init();
  if (!multi_) return failLater("HTTP is not available");
  t->easy = curl().easy_init();
  if (!t->easy) return failLater("cannot start a request");

  CURL* e = t->easy;
  // Curl copies the string options, so url need not outlive this call.
  curl().easy_setopt(e, CURLOPT_URL, url.c_str());
  curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl().easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  curl().easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, options_.floorBytesPerS);
  curl().easy_setopt(e, CURLOPT_LOW_SPEED_TIME, options_.floorWindowS);
  curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
  // Keeps curl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
  curl().easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  // Curl leaves the progress callback uncalled unless this is switched off.
  curl().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl().easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  curl().easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  if (curl().multi_add_handle(multi_, e) != CURLM_OK) return failLater("cannot start a request");
  t->added = true;
  transfers_.emplace(id, std::move(t));
  return id;
}

void CurlHttpClient::cancel(HttpRequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  if (it->second->added) curl().multi_remove_handle(multi_, it->second->easy);
  transfers_.erase(it);
}

void CurlHttpClient::poll() {
  if (transfers_.empty()) return;
  int running = 0;
  if (multi_) curl().multi_perform(multi_, &running);

  // Results are copied out first because a message from curl does not survive the removal of its
  // handle, which finish() does.
  std::vector<std::pair<HttpRequestId, CURLcode>> done;
  if (multi_) {
    int queued = 0;
    while (CURLMsg* msg = curl().multi_info_read(multi_, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      for (auto& [id, t] : transfers_)
        if (t->easy == msg->easy_handle) done.emplace_back(id, msg->data.result);
    }
  }
  // Handlers may cancel or start requests, so each id is looked up again before its call.
  std::vector<HttpRequestId> ids;
  // A request started by a handler during the loop is not in this list and waits for the next
  // poll.
  for (auto& [id, t] : transfers_) ids.push_back(id);
  for (HttpRequestId id : ids) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    Transfer& t = *it->second;
    if (t.failedAtStart) {
      // Taken out before the erase, which frees the transfer and its handlers.
      auto error = std::move(t.handlers.error);
      std::string why = t.startFailure;
      transfers_.erase(it);
      if (error) error(why);
      continue;
    }
    if (t.loaded != t.shownLoaded || t.total != t.shownTotal) {
      t.shownLoaded = t.loaded;
      t.shownTotal = t.total;
      // A copy: the handler may cancel its own request, which frees the transfer.
      if (auto progress = t.handlers.progress) progress(t.loaded, t.total);
    }
  }
  // Comes after the progress calls; a request cancelled by one of them is no longer in the map,
  // and finish() skips it.
  for (auto [id, result] : done) finish(id, result);
}

void CurlHttpClient::finish(HttpRequestId id, CURLcode result) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  Transfer* t = it->second.get();
  curl().multi_remove_handle(multi_, t->easy);
  // Keeps cancel() from removing the handle a second time if the progress handler below calls it.
  t->added = false;

  std::string failure;
  long status = 0;
  curl().easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
  // Tested before the result, because curl reports the refused piece only as a write error.
  if (t->tooLarge) {
    failure = "response larger than " + std::to_string(t->maxBody) + " bytes";
  } else if (result != CURLE_OK) {
    // The buffer may stay empty on failure; curl's general text for the code then stands in.
    failure = t->errorText[0] ? t->errorText : curl().easy_strerror(result);
  } else if (status < 200 || status > 299) {
    failure = "HTTP status " + std::to_string(status);
  }
  std::uint64_t size = t->body.size();
  // The last progress call shows a finished transfer even when the length was unknown: 500 bytes
  // with total 0 are reported as 500 of 500.
  std::uint64_t total = std::max(t->total, size);
  if (failure.empty() && t->handlers.progress && (t->shownLoaded != size || t->shownTotal != total)) {
    t->shownLoaded = size;
    t->shownTotal = total;
    auto progress = t->handlers.progress;  // the handler may cancel, freeing the transfer
    progress(size, total);
    it = transfers_.find(id);  // the handler may have cancelled the request
    if (it == transfers_.end()) return;
  }
  // Held here while its handler runs, so the handler can cancel this id without effect, and busy()
  // no longer counts the request.
  std::unique_ptr<Transfer> owned = std::move(it->second);
  transfers_.erase(it);
  if (!failure.empty()) {
    if (owned->handlers.error) owned->handlers.error(failure);
  } else if (owned->handlers.complete) {
    owned->handlers.complete(std::move(owned->body));
  }
}

}  // namespace quorlin
