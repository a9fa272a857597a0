/*
 * Starts a local HTTPS server with a self-signed certificate, posts to it through the engine's
 * HTTP client and expects a connection error without the handler ever running. A second client
 * with certificate checking switched off then reaches the same handler, which pins the refusal on
 * the certificate. The server listens on its own thread, so the test waits until it runs before
 * posting.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/http.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;

constexpr char kHost[] = "127.0.0.1";

// In date and made out to the right host, but vouched for by nobody.
auto SelfSigned(EVP_PKEY* key) {
  std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key);
  // Signing comes last because the signature covers the fields set above, the public key included.
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

TEST(Certificates, AServerThatNobodyVouchesForIsNotToldThePassword) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = SelfSigned(key.get());
  httplib::SSLServer impostor(certificate.get(), key.get());
  std::atomic<int> heard = 0;
  impostor.Post("/ToS_AUTH", [&heard](const httplib::Request&, httplib::Response&) { ++heard; });
  // Binding apart from listening makes the port known before the thread starts.
  const int port = impostor.bind_to_any_port(kHost);
  ASSERT_GT(port, 0);
  const std::jthread listener([&impostor] { impostor.listen_after_bind(); });
  while (!impostor.is_running()) std::this_thread::yield();

  World world;
  const auto request =
      HttpRequest::Post("https://" + std::string(kHost) + ":" + std::to_string(port) + "/ToS_AUTH", "secret");
  Http::Settle(20s);
  EXPECT_EQ(request.Error(), HttpError::Connection);
  EXPECT_EQ(heard, 0);

  // The certificate alone stood in the way.
  httplib::SSLClient trusting(kHost, port);
  trusting.enable_server_certificate_verification(false);
  trusting.Post("/ToS_AUTH", "secret", "text/plain");
  EXPECT_EQ(heard, 1);
  // The jthread joins when it is destroyed, so the listening loop has to end first.
  impostor.stop();
}

}  // namespace
}  // namespace tambrel
