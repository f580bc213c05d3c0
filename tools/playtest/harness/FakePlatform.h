#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"

// Stand-ins for the world outside the game, for play tests and unit tests alike.

namespace yard {

class DataFolder;
struct Environment;

/// A clock that stands still until it is moved.
struct FakeClock final : Clock {
  UtcTime now = std::chrono::sys_days(std::chrono::year(2025) / 3 / 5) + std::chrono::hours(10);
  std::chrono::seconds offset{0};

  UtcTime UtcNow() const override { return now; }
  std::chrono::seconds LocalOffset(UtcTime /*at*/) const override { return offset; }
};

/// A device with whatever language and connection it is given.
struct FakeDevice final : Device {
  SystemLanguage language = SystemLanguage::English;
  bool isOnline = true;

  SystemLanguage Language() const override { return language; }
  bool IsNetworkReachable() const override { return isOnline; }
};

/// A desktop that remembers what it was asked to show.
struct FakeNotifier final : DesktopNotifier {
  std::vector<DesktopNotification> shown;

  void Show(const DesktopNotification& notification) override { shown.push_back(notification); }
};

/// A web in which every site answers 200 with the clock's date, while the device is online. A
/// request is done the second time it is asked.
class FakeHttpClient final : public HttpClient {
 public:
  FakeHttpClient(const Clock& clock, const Device& device) : clock(clock), device(device) {}

  std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) override;

  /// Given out first, one for each request, in order.
  std::vector<HttpResponse> nextResponses;
  std::vector<std::string> requestedUrls;

 private:
  HttpResponse TakeResponse();

  const Clock& clock;
  const Device& device;
};

/// One of each.
struct FakePlatform {
  FakeClock clock;
  FakeDevice device;
  FakeNotifier notifier;
  FakeHttpClient http{clock, device};

  /// For a run, without sound, in this outside world.
  Environment MakeEnvironment(const std::filesystem::path& content, DataFolder& dataFolder,
                              uint64_t seed);
};

}  // namespace yard
