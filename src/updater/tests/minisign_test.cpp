/*
 * Checks the strict Base64 decoder, then the package signature check against keys and signatures
 * made by the minisign program. The fixture creates two key pairs once, and its helpers sign fresh
 * files or rewrite single lines of a signature. Keys and signatures travel as Base64 of a whole
 * text file whose inner lines are Base64 again, so a test decodes the outer layer, changes one
 * line and encodes the result. Each refusal is compared with its full error text.
 */
#include "updater/minisign.h"

#include <gtest/gtest.h>

#include "support/minisign_tool.h"
#include "support/scratch_folder.h"
#include "updater/base64_text.h"

namespace qmh::updater {
namespace {

using testing::base64_of;

// Symbols are reported as decimal byte values with offsets from 0. A bad symbol wins over a bad
// length: `QUJD` plus a newline has five characters, yet the error names symbol 10 at offset 4.
// Leftover bits must be zero: in `QR==` the R stands for 17, binary 010001, and its low four bits
// belong to no byte, so the text is refused although a lax decoder would read it as `A`.
TEST(StandardBase64, DecodesStrictly) {
  struct Case {
    const char* text;
    const char* bytes;  // nullptr: refused with `error`
    const char* error;
  };
  const Case cases[] = {
      {"QUJD", "ABC", nullptr},
      {"QUI=", "AB", nullptr},
      {"QQ==", "A", nullptr},
      {"", "", nullptr},
      {"QUJ", nullptr, "Invalid input length."},
      {"QUJDR", nullptr, "Invalid input length."},
      {"QU!D", nullptr, "Invalid symbol 33, offset 2."},
      {"QUJD\n", nullptr, "Invalid symbol 10, offset 4."},
      {"QU-_", nullptr, "Invalid symbol 45, offset 2."},
      {"QR==", nullptr, "Invalid last symbol 82, offset 1."},
      {"QUJ=", nullptr, "Invalid last symbol 74, offset 2."},
      {"Q===", nullptr, "Invalid symbol 61, offset 1."},
      {"QQ=A", nullptr, "Invalid symbol 61, offset 2."},
      {"=QQQ", nullptr, "Invalid symbol 61, offset 0."},
  };
  for (const auto& c : cases) {
    auto decoded = decode_standard_base64(c.text);
    if (c.bytes) {
      ASSERT_TRUE(decoded.ok()) << c.text << ": " << decoded.error();
      EXPECT_EQ(*decoded, c.bytes) << c.text;
    } else {
      ASSERT_FALSE(decoded.ok()) << c.text;
      EXPECT_EQ(decoded.error(), c.error) << c.text;
    }
  }
}

// Keys and signatures come from the minisign program.
class MinisignTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Made once for the suite, as each key pair costs a run of minisign. The pairs hold just paths
    // into this folder, so it has to exist as long as a test still signs or reads a public key.
    scratch_ = new testing::ScratchFolder();
    publisher_ = new testing::MinisignKeyPair(testing::make_minisign_key_pair(scratch_->path(), "publisher"));
    stranger_ = new testing::MinisignKeyPair(testing::make_minisign_key_pair(scratch_->path(), "stranger"));
  }
  static void TearDownTestSuite() {
    delete stranger_;
    delete publisher_;
    delete scratch_;
  }

  // Signs `content` with minisign and returns the signature as Base64 text. The counter gives each
  // call its own file, so a later signature does not overwrite an earlier one. The default for
  // `keys` is evaluated at each call, so it picks up the pair created in SetUpTestSuite and not
  // the initial null.
  static std::string sign(const std::string& content, bool legacy = false,
                          const testing::MinisignKeyPair* keys = publisher_) {
    static int count = 0;
    const auto file = scratch_->write("file-" + std::to_string(++count), content);
    return testing::sign_with_minisign(*keys, file, legacy);
  }

  // The signature file's text with line `index` replaced.
  static std::string with_line(const std::string& signature, std::size_t index, const std::string& line) {
    std::string text = decode_standard_base64(signature).value();
    std::size_t start = 0;
    // Lines count from 0 and `index` has to name an existing one: with no newline left, npos + 1
    // wraps to 0 and the search begins again at the first line.
    for (std::size_t i = 0; i < index; ++i) start = text.find('\n', start) + 1;
    // The newline stays in place, so the number of lines is unchanged unless `line` brings its
    // own.
    text.replace(start, text.find('\n', start) - start, line);
    return base64_of(text);
  }

  // Returns a line without its newline. It serves public keys as well as signatures, since both
  // are Base64 of a text file.
  static std::string line_of(const std::string& signature, std::size_t index) {
    std::string text = decode_standard_base64(signature).value();
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
  }

  static testing::ScratchFolder* scratch_;
  static testing::MinisignKeyPair* publisher_;
  static testing::MinisignKeyPair* stranger_;
};

testing::ScratchFolder* MinisignTest::scratch_ = nullptr;
testing::MinisignKeyPair* MinisignTest::publisher_ = nullptr;
testing::MinisignKeyPair* MinisignTest::stranger_ = nullptr;

TEST_F(MinisignTest, VerifiesWhatThePublisherSigned) {
  const std::string package = "!<arch>\ndebian-binary package bytes";
  const std::string prehashed = sign(package);
  const std::string legacy = sign(package, true);
  const std::string other_file = sign(package + "!");
  const std::string by_stranger = sign(package, false, stranger_);
  std::string flipped = package;
  // Index 10 is the `b` of `debian`, after the eight bytes of `!<arch>` and its newline; it
  // becomes `c` and the length stays the same.
  flipped[10] ^= 0x01;
  // The global signature covers the trusted comment.
  const std::string changed_comment = with_line(prehashed, 2, "trusted comment: timestamp:1\tfile:other");
  std::string global_line = line_of(prehashed, 3);
  // Swaps the first character for another Base64 letter. The line still decodes to the same length
  // with a different first byte, so the refusal comes from the verification and not from the
  // decoding.
  global_line[0] = global_line[0] == 'A' ? 'B' : 'A';
  const std::string changed_global = with_line(prehashed, 3, global_line);
  // The stranger's key under the publisher's key id still fails.
  const std::string stranger_bytes = decode_standard_base64(line_of(stranger_->pubkey(), 1)).value();
  const std::string publisher_bytes = decode_standard_base64(line_of(publisher_->pubkey(), 1)).value();
  // A decoded key line holds two algorithm bytes, an eight-byte key id and then the key. Taking
  // the first 10 bytes from the publisher makes the ids match, so the key comparison passes and
  // the signature itself has to fail.
  const std::string forged_key = base64_of("untrusted comment: minisign public key\n" +
                                           base64_of(publisher_bytes.substr(0, 10) + stranger_bytes.substr(10)) + "\n");

  struct Case {
    const char* what;
    std::string data;
    std::string signature;
    std::string pubkey;
    const char* error;  // nullptr: verified
  };
  // Two refusals are kept apart: a key id that differs from the signature's is reported as a
  // different key, while matching ids with wrong bytes, comment or key give a failed verification.
  const Case cases[] = {
      {"pre-hashed form", package, prehashed, publisher_->pubkey(), nullptr},
      {"legacy form", package, legacy, publisher_->pubkey(), nullptr},
      {"one flipped byte", flipped, prehashed, publisher_->pubkey(), "The signature verification failed"},
      {"one flipped byte, legacy", flipped, legacy, publisher_->pubkey(), "The signature verification failed"},
      {"one byte more", package + "x", prehashed, publisher_->pubkey(), "The signature verification failed"},
      {"nothing", "", prehashed, publisher_->pubkey(), "The signature verification failed"},
      {"signature of another file", package, other_file, publisher_->pubkey(), "The signature verification failed"},
      {"the wrong key", package, prehashed, stranger_->pubkey(),
       "The signature was created with a different key than the one provided"},
      {"signed by another key", package, by_stranger, publisher_->pubkey(),
       "The signature was created with a different key than the one provided"},
      {"another key under the same id", package, prehashed, forged_key, "The signature verification failed"},
      {"changed trusted comment", package, changed_comment, publisher_->pubkey(), "The signature verification failed"},
      {"changed global signature", package, changed_global, publisher_->pubkey(), "The signature verification failed"},
  };
  for (const auto& c : cases) {
    auto verified = verify_package_signature(c.data, c.signature, c.pubkey);
    if (c.error) {
      ASSERT_FALSE(verified.ok()) << c.what;
      EXPECT_EQ(verified.error(), c.error) << c.what;
    } else {
      EXPECT_TRUE(verified.ok()) << c.what << ": " << verified.error();
    }
  }
}

TEST_F(MinisignTest, RefusesMalformedKeysAndSignatures) {
  const std::string package = "package";
  const std::string signature = sign(package);
  const std::string pubkey = publisher_->pubkey();
  const std::string signature_line = line_of(signature, 1);
  std::string sig_bytes = decode_standard_base64(signature_line).value();
  // The algorithm is the first two bytes, `ED` or `Ed`; changing the second gives a name that
  // matches neither, with the length and the rest intact.
  sig_bytes[1] = 'x';
  const std::string unknown_algorithm = with_line(signature, 1, base64_of(sig_bytes));
  std::string key_bytes = decode_standard_base64(line_of(pubkey, 1)).value();
  key_bytes[0] = 'R';
  const std::string unknown_key_algorithm = base64_of("untrusted comment: k\n" + base64_of(key_bytes) + "\n");
  // The bytes 0xFF and 0xFE cannot occur in UTF-8, so the Base64 layer decodes and the text check
  // is what fails.
  const std::string not_utf8 = base64_of("untrusted comment: \xff\xfe\n");
  const std::string crlf_key = base64_of("untrusted comment: k\r\n" + line_of(pubkey, 1) + "\r\n");

  struct Case {
    const char* what;
    std::string signature;
    std::string pubkey;
    std::string error;  // empty: verified
  };
  // Errors in the outer Base64 keep the decoder's own message, while faults in the lines inside
  // share one general message. An empty key is valid Base64 of nothing, so it gets the general one
  // too. Cutting the signature line to 96 characters leaves valid Base64 of 72 bytes, two short of
  // the 74 needed for the algorithm, key id and 64-byte signature; this reaches the length check
  // rather than a decoding error.
  const Case cases[] = {
      {"a key file with CRLF lines", signature, crlf_key, ""},
      {"signature not Base64", "!" + signature, pubkey, "Invalid symbol 33, offset 0."},
      {"key not Base64", signature, pubkey.substr(1), "Invalid input length."},
      {"signature not UTF-8", not_utf8, pubkey,
       "the Base64 text `" + not_utf8 +
           "` could not be decoded: it must be valid Base64 and hold the content of the signature file made by the "
           "packaging step, as a text"},
      {"three lines", base64_of("untrusted comment: x\n" + signature_line + "\ntrusted comment: y\n"), pubkey,
       "Invalid encoding in minisign data"},
      {"no trusted comment", with_line(signature, 2, "comment: y"), pubkey, "Invalid encoding in minisign data"},
      {"no untrusted comment", with_line(signature, 0, "comment: y"), pubkey, "Invalid encoding in minisign data"},
      {"short signature line", with_line(signature, 1, signature_line.substr(0, 96)), pubkey,
       "Invalid encoding in minisign data"},
      {"signature line not Base64", with_line(signature, 1, "%%%%"), pubkey, "Invalid encoding in minisign data"},
      {"key of one line", signature, base64_of("untrusted comment: k\n"), "Invalid encoding in minisign data"},
      {"key line too short", signature, base64_of("untrusted comment: k\nRWQ=\n"), "Invalid encoding in minisign data"},
      {"unknown algorithm", unknown_algorithm, pubkey,
       "This signature algorithm is not supported by this implementation"},
      {"unknown key algorithm", signature, unknown_key_algorithm,
       "This signature algorithm is not supported by this implementation"},
      {"empty key", signature, "", "Invalid encoding in minisign data"},
  };
  for (const auto& c : cases) {
    auto verified = verify_package_signature(package, c.signature, c.pubkey);
    if (!c.error.empty()) {
      ASSERT_FALSE(verified.ok()) << c.what;
      EXPECT_EQ(verified.error(), c.error) << c.what;
    } else {
      EXPECT_TRUE(verified.ok()) << c.what << ": " << verified.error();
    }
  }
}

}  // namespace
}  // namespace qmh::updater
