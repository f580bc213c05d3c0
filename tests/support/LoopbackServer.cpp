/*
 * Serves fixed pages over HTTPS on a free loopback port, from a thread of its own. The constructor
 * binds the port, writes out the certificate, sets the handler and returns once the server runs,
 * so a test can send requests at once. The destructor lets stalled requests go before it waits for
 * the thread. Handlers run on the server's threads, which is why the request count is atomic.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <latch>

#include "playtest/harness/TemporaryFolder.h"

namespace yard {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr long kValidSeconds = 3600;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using SignedCertificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Subject and issuer are the same name, and the certificate is signed with the key it carries. It
// is valid from an hour ago to an hour ahead. The signature covers the other fields, so it has to
// come last.
SignedCertificate SelfSign(EVP_PKEY* key) {
  SignedCertificate certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
  X509_set_pubkey(certificate.get(), key);
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

}  // namespace

// The order of the members matters: the certificate is signed with the key, the server is built
// from both, and the port comes from binding the server.
struct LoopbackServer::State {
  TemporaryFolder folder;
  Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  SignedCertificate certificate = SelfSign(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = server.bind_to_any_port(kHost);
  std::atomic<int> requestCount = 0;
  std::latch closing{1};
  std::thread listener;
};

LoopbackServer::LoopbackServer(const std::map<std::string, Page>& pages)
    : state(std::make_unique<State>()) {
  if (state->port < 0) throw std::runtime_error("Cannot listen on loopback");
  // curl reads this variable, so a proxy set on the machine is not asked for this host. It stays
  // set for the rest of the process.
  setenv("no_proxy", kHost, 1);

  BIO* file = BIO_new_file(Certificate().c_str(), "w");
  PEM_write_bio_X509(file, state->certificate.get());
  BIO_free(file);

  // The pattern matches every path, so unknown ones are answered here with 404. `pages` is
  // captured as a copy because the handler outlives the constructor's argument.
  state->server.Get(".*", [this, pages](const httplib::Request& asked, httplib::Response& answer) {
    ++state->requestCount;
    const Page page = pages.contains(asked.path) ? pages.at(asked.path) : Page{.status = 404};
    // A latch stays open once it has been counted down, so one count releases every stalled
    // request, even one that arrives late.
    if (page.stalls) state->closing.wait();
    answer.status = page.status;
    for (const auto& [name, value] : page.headers) answer.set_header(name, value);
    answer.set_content("A page", "text/plain");
  });
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  // Stopping a server that has not begun to listen has no effect.
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // The listener thread cannot finish while a handler still waits on the latch, so without this
  // first the join would hang.
  state->closing.count_down();
  state->server.stop();
  state->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string("https://") + kHost + ":" + std::to_string(state->port) + path;
}

std::filesystem::path LoopbackServer::Certificate() const {
  return state->folder.Path() / "certificate.pem";
}

int LoopbackServer::RequestCount() const { return state->requestCount; }

}  // namespace yard
