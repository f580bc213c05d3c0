/*
 * Runs each GET as one libcurl transfer on a worker thread and gives back the status and headers
 * without the body. The worker fills `response` and then sets `isDone`, so a caller may read the
 * response once `IsDone` returns true. Destroying the request early is allowed: the destructor
 * tells the worker to stop, wakes it and waits for it before the handles are freed.
 */
#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

namespace yard {
namespace {

constexpr int kLongestWaitMilliseconds = 1000;

/// The work is on a thread because setting up TLS alone takes several frames' time.
class CurlRequest final : public HttpRequest {
 public:
  CurlRequest(const std::string& url, float timeoutSeconds,
              const std::filesystem::path& authorities) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl takes a timeout of 0 as none at all, so a tiny one is raised: 0.0004 seconds would
    // truncate to 0 and becomes 1 millisecond.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name server that does not answer.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &RefuseBody);
    if (!authorities.empty()) curl_easy_setopt(transfer, CURLOPT_CAINFO, authorities.c_str());
    curl_multi_add_handle(driver, transfer);
    // Started last, as the worker uses both handles from here until it is joined.
    worker = std::thread([this] { Run(); });
  }

  ~CurlRequest() override {
    isAbandoned = true;
    // Without this the join could wait for the poll to run out.
    curl_multi_wakeup(driver);
    worker.join();
    curl_multi_remove_handle(driver, transfer);
    curl_easy_cleanup(transfer);
    curl_multi_cleanup(driver);
  }

  bool IsDone() override { return isDone; }
  const HttpResponse& Response() const override { return response; }

 private:
  /// Ends the transfer, with CURLE_WRITE_ERROR, as soon as the headers are in.
  static size_t RefuseBody(char* /*data*/, size_t /*size*/, size_t /*count*/, void* /*user*/) {
    return 0;
  }

  void Run() {
    int running = 0;
    while (curl_multi_perform(driver, &running) == CURLM_OK && running > 0 && !isAbandoned) {
      curl_multi_poll(driver, nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* end = curl_multi_info_read(driver, &queued);
    // There is no message when the loop was left before the transfer ended, so an abandoned
    // request is recorded as an error.
    const CURLcode result = end ? end->data.result : CURLE_FAILED_INIT;
    // `RefuseBody` causes the write error on purpose, so it counts as an answer; a response
    // without a body ends in CURLE_OK.
    if (result == CURLE_OK || result == CURLE_WRITE_ERROR) {
      ReadAnswer();
    } else {
      response.error = curl_easy_strerror(result);
    }
    isDone = true;
  }

  void ReadAnswer() {
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);

    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(transfer, CURLH_HEADER, -1, header))) {
      std::string name = header->name;
      for (char& letter : name) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      }
      // Names are stored in lower case, so "Content-Type" is found as "content-type". When a
      // header is repeated, the last value stays.
      response.headers[name] = header->value;
    }
  }

  CURL* transfer = curl_easy_init();
  CURLM* driver = curl_multi_init();
  HttpResponse response;
  std::atomic<bool> isDone = false;
  std::atomic<bool> isAbandoned = false;
  std::thread worker;
};

}  // namespace

std::unique_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, float timeoutSeconds) {
  return std::make_unique<CurlRequest>(url, timeoutSeconds, authorities);
}

}  // namespace yard
