#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace yard {

/// A real HTTPS server on this machine, with a certificate made for the occasion.
class LoopbackServer {
 public:
  struct Page {
    int status = 200;
    std::map<std::string, std::string> headers;
    /// Takes the request and gives no answer for as long as the server lives.
    bool stalls = false;
  };

  /// Pages by path, such as "/time". Any other path answers 404.
  explicit LoopbackServer(const std::map<std::string, Page>& pages);
  ~LoopbackServer();

  std::string Url(const std::string& path) const;
  /// What a CurlHttpClient must trust to talk to this server.
  std::filesystem::path Certificate() const;
  int RequestCount() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace yard
