/*
 * Provides the RSA signing key as private and public PEM text. The key is read from the data
 * directory or, when no file can be read there, generated and stored before it is returned, so a
 * key that could not be saved is never handed out.
 */
#include "crypto/signing_key.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "crypto/openssl_handles.h"
#include "crypto/private_file.h"

namespace qmh::service {
namespace {

constexpr const char* kKeyFile = "signing-key.pem";

// Only the private PEM is stored; the public one is derived from the key on each load.
qmh::Result<SigningKey> pems_of(EVP_PKEY* key) {
  BioPtr priv(BIO_new(BIO_s_mem()));
  BioPtr pub(BIO_new(BIO_s_mem()));
  if (!priv || !pub || !PEM_write_bio_PrivateKey(priv.get(), key, nullptr, nullptr, 0, nullptr, nullptr) ||
      !PEM_write_bio_PUBKEY(pub.get(), key))
    return qmh::fail("cannot encode the signing key");
  return SigningKey{bio_text(priv.get()), bio_text(pub.get())};
}

}  // namespace

qmh::Result<SigningKey> load_or_create_signing_key(const std::filesystem::path& data_dir) {
  auto path = data_dir / kKeyFile;
  if (auto text = read_file(path)) {
    BioPtr bio(BIO_new_mem_buf(text->data(), static_cast<int>(text->size())));
    PkeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    // A file without an RSA key is an error and stays untouched, rather than being replaced by a
    // new key.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
      return qmh::fail(path.string() + " does not hold an RSA private key");
    return pems_of(key.get());
  }
  PkeyPtr key(EVP_RSA_gen(2048));
  if (!key) return qmh::fail("cannot generate the signing key");
  auto pems = pems_of(key.get());
  if (!pems) return pems;
  if (auto written = write_private_file(path, pems->private_pem); !written)
    return qmh::fail(written.error());
  return pems;
}

}  // namespace qmh::service
