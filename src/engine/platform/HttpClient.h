#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace yard {

/// What came of a request.
struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  /// By name in lower case.
  std::map<std::string, std::string, std::less<>> headers;
  /// Why no answer came.
  std::string error;

  bool IsNetworkError() const { return status == 0; }
  bool IsHttpError() const { return status >= 400; }
  /// Empty when the answer has no such header.
  std::string Header(std::string_view lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
  }
};

/// A request under way. Destroying it abandons it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  /// Never waits, so a routine can ask every frame.
  virtual bool IsDone() = 0;
  /// Only once it is done.
  virtual const HttpResponse& Response() const = 0;
};

/// Asks web servers for their status and headers, without holding up a frame.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) = 0;
};

}  // namespace yard
