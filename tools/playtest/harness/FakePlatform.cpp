/*
 * Answers web requests without a network and gathers the fakes into the environment for a run. Get
 * notes the address and settles the response at once, but the request does not say it is done on
 * the first ask, so the caller has to poll as it would for a real one.
 */
#include "playtest/harness/FakePlatform.h"

#include <fmt/chrono.h>

#include <utility>

#include "core/NameConstants.h"
#include "engine/application/Application.h"

namespace yard {
namespace {

class FakeRequest final : public HttpRequest {
 public:
  explicit FakeRequest(HttpResponse response) : response(std::move(response)) {}

  // The exchange returns the old flag and sets it: false on the first call, true on every later
  // one.
  bool IsDone() override { return std::exchange(wasAsked, true); }
  const HttpResponse& Response() const override { return response; }

 private:
  HttpResponse response;
  bool wasAsked = false;
};

}  // namespace

std::unique_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url, float /*timeoutSeconds*/) {
  requestedUrls.push_back(url);
  return std::make_unique<FakeRequest>(TakeResponse());
}

HttpResponse FakeHttpClient::TakeResponse() {
  // Queued responses come before the connection is looked at, so a test can have one answered even
  // while the device is offline.
  if (!nextResponses.empty()) {
    HttpResponse response = std::move(nextResponses.front());
    nextResponses.erase(nextResponses.begin());
    return response;
  }
  if (!device.IsNetworkReachable()) return {.error = "The device is offline"};

  // Taken from UtcNow alone, so the clock's local offset does not change the header.
  const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(clock.UtcNow()));
  return {.status = 200, .headers = {{"date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", now)}}};
}

Environment FakePlatform::MakeEnvironment(const std::filesystem::path& content,
                                          DataFolder& dataFolder, uint64_t seed) {
  return {.content = content,
          .dataFolder = dataFolder,
          .clock = clock,
          .device = device,
          .http = http,
          .notifier = notifier,
          .seed = seed,
          .pads = PadSource::Virtual,
          .preferenceKeys = NameConstants::PreferenceKeys};
}

}  // namespace yard
