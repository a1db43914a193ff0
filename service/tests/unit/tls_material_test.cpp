/*
 * Checks the local CA and server certificate that ensure_tls_material writes into a directory,
 * reading them back from disk with OpenSSL. The helpers take a certificate's issuer, names and
 * file mode apart for the tests. One test looks at a fresh directory; the other calls the function
 * again after removing single files, to see which are kept and which are made anew.
 */
#include "crypto/tls_material.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <sys/stat.h>

#include <set>

#include "crypto/openssl_handles.h"
#include "crypto/private_file.h"
#include "support/temp_dir.h"

namespace qmh::service {
namespace {

X509Ptr read_certificate(const std::filesystem::path& path) {
  auto text = read_file(path);
  // The BIO reads the text's memory without copying it, so text has to outlive bio.
  BioPtr bio(BIO_new_mem_buf(text->data(), static_cast<int>(text->size())));
  return X509Ptr(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

// The store trusts this one CA and nothing else, so verification succeeds only if the certificate
// chains to it. The check also covers the validity dates.
bool signed_by(X509* cert, X509* ca) {
  X509StorePtr store(X509_STORE_new());
  X509_STORE_add_cert(store.get(), ca);
  X509StoreCtxPtr ctx(X509_STORE_CTX_new());
  X509_STORE_CTX_init(ctx.get(), store.get(), cert, nullptr);
  return X509_verify_cert(ctx.get()) == 1;
}

std::set<std::string> alt_names(X509* cert) {
  std::set<std::string> out;
  // Returns a new list, freed at the end, or null if the certificate has no such extension. The
  // count of a null list is -1, so the loop is skipped and the set stays empty.
  auto* names = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
  for (int i = 0; i < sk_GENERAL_NAME_num(names); ++i) {
    const GENERAL_NAME* name = sk_GENERAL_NAME_value(names, i);
    if (name->type == GEN_DNS)
      out.insert("DNS:" + std::string(reinterpret_cast<const char*>(ASN1_STRING_get0_data(name->d.dNSName))));
    // Four bytes mean IPv4; a longer IPv6 address is left out of the set.
    if (name->type == GEN_IPADD && ASN1_STRING_length(name->d.iPAddress) == 4) {
      const unsigned char* ip = ASN1_STRING_get0_data(name->d.iPAddress);
      out.insert("IP:" + std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." +
                 std::to_string(ip[2]) + "." + std::to_string(ip[3]));
    }
  }
  GENERAL_NAMES_free(names);
  return out;
}

mode_t mode_of(const std::filesystem::path& path) {
  struct stat info {};
  // info starts zeroed, so for a missing file the mode is 0 and cannot pass for 0600. The mask
  // drops the file type bits.
  stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(TlsMaterial, ACaAndAServerCertificateForTheLocalNames) {
  testing::TempDir dir;
  // The tls directory does not exist yet, so it has to be created too.
  ASSERT_TRUE(ensure_tls_material(dir.path() / "tls"));
  TlsFiles files(dir.path() / "tls");
  EXPECT_EQ(mode_of(files.ca_key), 0600u);
  EXPECT_EQ(mode_of(files.server_key), 0600u);

  auto ca = read_certificate(files.ca_cert);
  auto server = read_certificate(files.server_cert);
  ASSERT_TRUE(ca && server);
  EXPECT_TRUE(signed_by(server.get(), ca.get()));
  // OpenSSL answers 1 for a certificate marked as a CA and 0 for one that may not sign others.
  EXPECT_EQ(X509_check_ca(ca.get()), 1);
  EXPECT_EQ(X509_check_ca(server.get()), 0);
  EXPECT_EQ(alt_names(server.get()),
            (std::set<std::string>{"DNS:localhost", "DNS:*.qmh.localhost", "DNS:api.qmh.localhost",
                                   "DNS:idp.qmh.localhost", "DNS:updates.qmh.localhost", "IP:127.0.0.1"}));
  // A length of 0 tells OpenSSL to measure the name itself.
  EXPECT_EQ(X509_check_host(server.get(), "api.qmh.localhost", 0, 0, nullptr), 1);
  EXPECT_EQ(X509_check_host(server.get(), "evil.example", 0, 0, nullptr), 0);
}

// The steps build on one directory in order, and the texts read after the first call are what all
// later ones are compared with.
TEST(TlsMaterial, OnlyWhatIsMissingIsMade) {
  testing::TempDir dir;
  ASSERT_TRUE(ensure_tls_material(dir.path()));
  TlsFiles files(dir.path());
  auto ca_text = read_file(files.ca_cert);
  auto server_text = read_file(files.server_cert);

  ASSERT_TRUE(ensure_tls_material(dir.path()));
  EXPECT_EQ(read_file(files.ca_cert), ca_text);
  EXPECT_EQ(read_file(files.server_cert), server_text);

  // A lost server certificate is made again under the same CA.
  std::filesystem::remove(files.server_cert);
  ASSERT_TRUE(ensure_tls_material(dir.path()));
  EXPECT_EQ(read_file(files.ca_cert), ca_text);
  // A different text proves a new certificate; the unchanged CA text above proves it was signed by
  // the old CA.
  EXPECT_NE(read_file(files.server_cert), server_text);
  EXPECT_TRUE(signed_by(read_certificate(files.server_cert).get(), read_certificate(files.ca_cert).get()));

  // A lost CA key means a new CA, and a server certificate it signed.
  std::filesystem::remove(files.ca_key);
  // The old CA certificate is still there, but without its key it can sign nothing more, so both
  // certificates have to change together.
  ASSERT_TRUE(ensure_tls_material(dir.path()));
  EXPECT_NE(read_file(files.ca_cert), ca_text);
  EXPECT_TRUE(signed_by(read_certificate(files.server_cert).get(), read_certificate(files.ca_cert).get()));
}

}  // namespace
}  // namespace qmh::service
