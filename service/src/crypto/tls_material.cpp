/*
 * Keeps a folder supplied with a local CA and a server certificate signed by it, both on P-256
 * keys. ensure_tls_material first loads or makes the CA, because its key is needed to sign, and
 * then issues a server pair unless a usable set of files is already present. Both certificates go
 * through make_certificate and are written by store. Inner helpers report failure as null or
 * false, which the entry point turns into a Status with a message.
 */
#include "crypto/tls_material.h"

#include <openssl/ec.h>
#include <openssl/pem.h>

#include <system_error>

#include "crypto/bytes.h"
#include "crypto/openssl_handles.h"
#include "crypto/private_file.h"

namespace qmh::service {
namespace {

constexpr long kValidDays = 3650;

// Gives the comma-separated form OpenSSL reads for subjectAltName, such as
// "DNS:localhost,DNS:*.qmh.localhost"; each name already carries its type prefix.
std::string join_names() {
  std::string out;
  for (const auto& name : server_certificate_names()) {
    if (!out.empty()) out += ",";
    out += name;
  }
  return out;
}

// The context tells OpenSSL which certificates the values "hash" and "keyid:always" take their
// keys from, so the subject's public key must be set before this is called. X509_add_ext stores a
// copy, and ext still frees its own.
bool add_extension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509ExtensionPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
  return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

bool set_name(X509_NAME* name, const char* common_name) {
  return X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                    reinterpret_cast<const unsigned char*>("QMH local development"),
                                    -1, -1, 0) == 1 &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                    reinterpret_cast<const unsigned char*>(common_name), -1, -1,
                                    0) == 1;
}

struct Extension {
  int nid;
  std::string value;
};

// issuer == nullptr makes a self-signed certificate.
X509Ptr make_certificate(EVP_PKEY* subject_key, const char* common_name, X509* issuer,
                         EVP_PKEY* issuer_key, const std::vector<Extension>& extensions) {
  X509Ptr cert(X509_new());
  // The version field counts from zero, so 2 means X.509 v3, which extensions require.
  if (!cert || X509_set_version(cert.get(), 2) != 1) return nullptr;
  Bytes serial = random_bytes(16);
  // A set top bit would cost an extra zero byte in front to keep the encoded number positive; a
  // first byte of 0xff becomes 0x7f and the serial stays within 16 bytes.
  serial[0] &= 0x7f;
  BIGNUM* serial_bn = BN_bin2bn(serial.data(), static_cast<int>(serial.size()), nullptr);
  bool serial_set = serial_bn && BN_to_ASN1_INTEGER(serial_bn, X509_get_serialNumber(cert.get()));
  // Runs on success and failure alike; BN_free accepts null.
  BN_free(serial_bn);
  if (!serial_set) return nullptr;
  // A day of slack for clocks that run behind.
  if (!X509_gmtime_adj(X509_getm_notBefore(cert.get()), -86400) ||
      !X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidDays * 86400) ||
      !set_name(X509_get_subject_name(cert.get()), common_name) ||
      X509_set_issuer_name(cert.get(), X509_get_subject_name(issuer ? issuer : cert.get())) != 1 ||
      X509_set_pubkey(cert.get(), subject_key) != 1)
    return nullptr;
  // A self-signed certificate is its own issuer, which works only because its name and key were
  // set above.
  X509* signer = issuer ? issuer : cert.get();
  for (const auto& ext : extensions)
    if (!add_extension(cert.get(), signer, ext.nid, ext.value.c_str())) return nullptr;
  // Signing comes last because the signature covers all the fields and extensions set before it.
  // The return value is the signature's length, so zero or less means failure.
  if (X509_sign(cert.get(), issuer_key, EVP_sha256()) <= 0) return nullptr;
  return cert;
}

std::string cert_pem(X509* cert) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(bio.get(), cert);
  return bio_text(bio.get());
}

std::string key_pem(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // No cipher is given, so the PEM text holds the key unencrypted.
  PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
  return bio_text(bio.get());
}

qmh::Status store(const std::filesystem::path& cert_path, X509* cert,
                  const std::filesystem::path& key_path, EVP_PKEY* key) {
  // The key first: a certificate on disk always has its key beside it.
  if (auto written = write_private_file(key_path, key_pem(key)); !written) return written;
  return write_public_file(cert_path, cert_pem(cert));
}

// Returns null both for a file that cannot be read and for text that does not parse. The BIO reads
// straight from text's memory without copying it, so text must outlive it.
template <typename T, T* (*Read)(BIO*, T**, pem_password_cb*, void*), auto Free>
std::unique_ptr<T, OpensslDeleter<Free>> read_pem(const std::filesystem::path& path) {
  auto text = read_file(path);
  if (!text) return nullptr;
  BioPtr bio(BIO_new_mem_buf(text->data(), static_cast<int>(text->size())));
  return std::unique_ptr<T, OpensslDeleter<Free>>(Read(bio.get(), nullptr, nullptr, nullptr));
}

// Half a pair counts as missing, and so does a path whose check fails with an error.
bool both_exist(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec);
}

}  // namespace

TlsFiles::TlsFiles(const std::filesystem::path& dir)
    : ca_cert(dir / "ca.pem"),
      ca_key(dir / "ca.key"),
      server_cert(dir / "server.pem"),
      server_key(dir / "server.key") {}

const std::vector<std::string>& server_certificate_names() {
  static const std::vector<std::string> names = {
      "DNS:localhost",         "DNS:*.qmh.localhost",     "DNS:api.qmh.localhost",
      "DNS:idp.qmh.localhost", "DNS:updates.qmh.localhost", "IP:127.0.0.1"};
  return names;
}

qmh::Status ensure_tls_material(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return qmh::fail("cannot create " + dir.string() + ": " + ec.message());
  TlsFiles files(dir);

  X509Ptr ca_cert;
  PkeyPtr ca_key;
  bool new_ca = !both_exist(files.ca_cert, files.ca_key);
  if (new_ca) {
    ca_key.reset(EVP_EC_gen("P-256"));
    if (!ca_key) return qmh::fail("cannot generate the CA key");
    // With no issuer, the CA signs itself with its own key. pathlen:0 lets it sign server
    // certificates but no further CA.
    ca_cert = make_certificate(ca_key.get(), "QMH Local Stand-in CA", nullptr, ca_key.get(),
                               {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                                {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                {NID_subject_key_identifier, "hash"}});
    if (!ca_cert) return qmh::fail("cannot create the CA certificate");
    if (auto stored = store(files.ca_cert, ca_cert.get(), files.ca_key, ca_key.get()); !stored)
      return stored;
  } else {
    ca_cert = read_pem<X509, PEM_read_bio_X509, X509_free>(files.ca_cert);
    ca_key = read_pem<EVP_PKEY, PEM_read_bio_PrivateKey, EVP_PKEY_free>(files.ca_key);
    // A CA that exists but cannot be read is an error and is not replaced, since a new one would
    // not be the CA that clients already trust.
    if (!ca_cert || !ca_key) return qmh::fail("cannot read the CA in " + dir.string());
  }

  // After a new CA the server pair is reissued even if present, because the old one was signed by
  // a different key.
  if (!new_ca && both_exist(files.server_cert, files.server_key)) return qmh::done();
  PkeyPtr server_key(EVP_EC_gen("P-256"));
  if (!server_key) return qmh::fail("cannot generate the server key");
  X509Ptr server_cert =
      make_certificate(server_key.get(), "localhost", ca_cert.get(), ca_key.get(),
                       {{NID_basic_constraints, "critical,CA:FALSE"},
                        {NID_key_usage, "critical,digitalSignature"},
                        {NID_ext_key_usage, "serverAuth"},
                        {NID_subject_alt_name, join_names()},
                        {NID_subject_key_identifier, "hash"},
                        {NID_authority_key_identifier, "keyid:always"}});
  if (!server_cert) return qmh::fail("cannot create the server certificate");
  return store(files.server_cert, server_cert.get(), files.server_key, server_key.get());
}

}  // namespace qmh::service
