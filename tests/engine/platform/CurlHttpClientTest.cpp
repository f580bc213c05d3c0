/*
 * Sends real requests to a server on the same machine and sorts the outcomes into answers, HTTP
 * errors and network errors. Await polls until a request is done and sets no limit of its own, so
 * the timeout given to Get is what ends a stalled one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/CurlHttpClient.h"
#include "support/LoopbackServer.h"

namespace yard {
namespace {

// Far longer than a test should take, so a timeout is not what ends these requests.
constexpr float kPatient = 3600;

class CurlHttpClientTest : public testing::Test {
 protected:
  static HttpResponse Await(const std::unique_ptr<HttpRequest>& request) {
    while (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request->Response();
  }

  LoopbackServer server{{{"/time", {.headers = {{"Date", "Wed, 05 Mar 2025 10:00:00 GMT"}}}},
                         {"/stall", {.stalls = true}}}};
  CurlHttpClient client{server.Certificate()};
};

TEST_F(CurlHttpClientTest, GivesTheStatusAndHeadersOfAnAnswer) {
  const HttpResponse found = Await(client.Get(server.Url("/time"), kPatient));
  EXPECT_EQ(found.status, 200) << found.error;
  EXPECT_EQ(found.Header("date"), "Wed, 05 Mar 2025 10:00:00 GMT");

  const HttpResponse missing = Await(client.Get(server.Url("/missing"), kPatient));
  EXPECT_TRUE(missing.IsHttpError());
  EXPECT_FALSE(missing.IsNetworkError());
  EXPECT_EQ(missing.Header("date"), "");
}

TEST_F(CurlHttpClientTest, NoTrustworthyAnswerIsANetworkError) {
  // This client was not given the server's certificate, so the same address that answers above
  // fails here.
  EXPECT_TRUE(Await(CurlHttpClient().Get(server.Url("/time"), kPatient)).IsNetworkError());
  EXPECT_TRUE(Await(client.Get(server.Url("/stall"), 0.05f)).IsNetworkError());
  EXPECT_TRUE(Await(client.Get("https://127.0.0.1:1/", kPatient)).IsNetworkError());
  EXPECT_EQ(Await(client.Get("file:///dev/null", kPatient)).error, "Unsupported protocol");
}

TEST_F(CurlHttpClientTest, AStalledRequestCanBeAbandoned) {
  // Waits until the server has the request, then leaves the scope with it unanswered. Its
  // destructor must not sit out the hour.
  const auto request = client.Get(server.Url("/stall"), kPatient);
  while (server.RequestCount() == 0 && !request->IsDone()) std::this_thread::yield();
  EXPECT_FALSE(request->IsDone());
}

}  // namespace
}  // namespace yard
