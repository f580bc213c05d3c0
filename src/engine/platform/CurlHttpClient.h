#pragma once

#include <filesystem>

#include "engine/platform/HttpClient.h"

namespace yard {

/// HTTP and HTTPS on libcurl, each request on a thread of its own. Certificates are checked.
class CurlHttpClient final : public HttpClient {
 public:
  /// `authorities` is a file of certificates to trust in place of the system's.
  explicit CurlHttpClient(std::filesystem::path authorities = {})
      : authorities(std::move(authorities)) {}

  std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) override;

 private:
  std::filesystem::path authorities;
};

}  // namespace yard
