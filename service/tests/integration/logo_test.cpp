// The three-step logo upload, reading it back and removing it.
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using LogoTest = StandInTest;

const std::string kHarbor = std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId;
const std::string kNorthwind = std::string("/api/v1/workspaces/") + sample::kNorthwindWorkspaceId;

// Highest byte first, as PNG stores its numbers. The casts keep the low eight bits of each shift:
// 20000 is 0x4E20 and becomes the bytes 00 00 4E 20.
std::string big_endian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// A PNG's signature and header for `width` x `height` pixels, then filler up to `size` bytes.
std::string png_bytes(std::size_t size, char fill, std::uint32_t width = 16, std::uint32_t height = 16) {
  // Signature, length, chunk name, width and height take 24 bytes, so a size below 24 would cut
  // into the header. The 13 is the length PNG gives its header chunk; whatever follows the height
  // is filler.
  std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + big_endian(13) + "IHDR" + big_endian(width) + big_endian(height);
  bytes.resize(size, fill);
  return bytes;
}

// A JPEG's start, an application segment, then the frame header for 640 x 480.
std::string jpeg_bytes() {
  // The length is given because the text holds zero bytes, at the first of which a plain literal
  // would end.
  std::string bytes("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
  bytes += std::string("\xff\xc0\x00\x11\x08\x01\xe0\x02\x80\x03", 10);
  // Padded to 300 bytes; the real content is the 30 bytes before.
  bytes.resize(300, 'j');
  return bytes;
}

// A WebP with the extended header for 300 x 200.
std::string webp_bytes() {
  // Built with explicit lengths for the same reason as the JPEG: 24 bytes, then 6, then filler up
  // to 300.
  std::string bytes = std::string("RIFF\x00\x01\x00\x00WEBPVP8X\x0a\x00\x00\x00\x00\x00\x00\x00", 24);
  bytes += std::string("\x2b\x01\x00\xc7\x00\x00", 6);
  bytes.resize(300, 'w');
  return bytes;
}

// What the first step hands to the other two: the path to send the bytes to, and the key that
// later names the upload when the logo is set.
struct UploadAddress {
  std::string path;  // of upload_url on this server
  std::string key;
};

// The first step. It announces type and length, checks that the address lies below /uploads/ on
// this server, and cuts the origin off, because put_bytes takes a path.
UploadAddress upload_address(const std::string& workspace, const char* user, const std::string& type,
                             std::size_t length) {
  Reply reply = StandInTest::api().send("POST", workspace + "/logo/upload-url", user,
                                        nlohmann::json{{"content_type", type}, {"content_length", length}});
  // An EXPECT, as ASSERT can only be used in functions that return nothing.
  EXPECT_EQ(reply.status, 200) << reply.body;
  std::string url = reply.json()["upload_url"];
  std::string origin = "http://127.0.0.1:" + std::to_string(StandInTest::server().http_port());
  // Searching backwards from position 0 can only match at the start, so this asks whether the
  // address begins with the origin.
  EXPECT_EQ(url.rfind(origin + "/uploads/", 0), 0u) << url;
  return {url.substr(origin.size()), reply.json()["s3_key"]};
}

// The whole path once, with the roles mixed: an admin uploads and sets, a read-only member reads,
// the owner removes.
TEST_F(LogoTest, UploadSetReadAndDelete) {
  std::string logo = png_bytes(5000, 'L');
  auto address = upload_address(kHarbor, sample::kAdminId, "image/png", logo.size());
  EXPECT_EQ(address.key.rfind(std::string("workspaces/") + sample::kHarborWorkspaceId + "/logo/", 0), 0u);

  // The upload carries no bearer token: the address is the permission.
  EXPECT_EQ(api().put_bytes(address.path, logo, "image/png").status, 200);
  // The same bytes to the same address again: an address is good for one upload.
  EXPECT_EQ(api().put_bytes(address.path, logo, "image/png").status, 403);

  // Read after the upload and just before the logo is set, so the difference of one belongs to
  // that single change.
  std::int64_t version = api().get(kHarbor, sample::kAdminId).json()["row_version"];
  Reply set = api().send("PUT", kHarbor + "/logo", sample::kAdminId, nlohmann::json{{"s3_key", address.key}});
  ASSERT_EQ(set.status, 200) << set.body;
  EXPECT_EQ(set.json()["has_logo"], true);
  EXPECT_EQ(set.json()["row_version"], version + 1);

  Reply read = api().get(kHarbor + "/logo", sample::kReadOnlyId);
  EXPECT_EQ(read.status, 200);
  EXPECT_EQ(read.header("Content-Type"), "image/png");
  // The bytes come back exactly as uploaded, filler included.
  EXPECT_EQ(read.body, logo);

  Reply removed = api().send("DELETE", kHarbor + "/logo", sample::kOwnerId);
  EXPECT_EQ(removed.status, 200);
  EXPECT_EQ(removed.json()["has_logo"], false);
  // Once removed, the logo itself is not found, and the workspace no longer claims to have one.
  EXPECT_EQ(api().get(kHarbor + "/logo", sample::kOwnerId).status, 404);
  EXPECT_EQ(api().get(kHarbor, sample::kOwnerId).json()["has_logo"], false);
}

// Both pictures have the same size and header and differ in their filler, so comparing the body
// tells which one is served.
TEST_F(LogoTest, ANewLogoReplacesTheOldOne) {
  for (char fill : {'A', 'B'}) {
    std::string logo = png_bytes(300, fill);
    auto address = upload_address(kHarbor, sample::kOwnerId, "image/png", logo.size());
    ASSERT_EQ(api().put_bytes(address.path, logo, "image/png").status, 200);
    ASSERT_EQ(api().send("PUT", kHarbor + "/logo", sample::kOwnerId, nlohmann::json{{"s3_key", address.key}}).status, 200);
    EXPECT_EQ(api().get(kHarbor + "/logo", sample::kOwnerId).body, logo);
  }
}

TEST_F(LogoTest, UploadAddressesOnlyForLogos) {
  struct Case {
    const char* name;
    nlohmann::json body;
    int status;
  };
  // 2 MiB is 2 * 1024 * 1024 = 2097152 bytes, the largest length accepted; one more is refused. At
  // the other end 1 is accepted and 0 is not. The length must be a number, so "100" as text is
  // refused.
  const Case cases[] = {
      {"PNG of 2 MiB", {{"content_type", "image/png"}, {"content_length", 2097152}}, 200},
      {"JPEG", {{"content_type", "image/jpeg"}, {"content_length", 1}}, 200},
      {"WebP", {{"content_type", "image/webp"}, {"content_length", 900}}, 200},
      {"one byte over 2 MiB", {{"content_type", "image/png"}, {"content_length", 2097153}}, 422},
      {"GIF", {{"content_type", "image/gif"}, {"content_length", 100}}, 422},
      {"SVG", {{"content_type", "image/svg+xml"}, {"content_length", 100}}, 422},
      {"empty file", {{"content_type", "image/png"}, {"content_length", 0}}, 422},
      {"size as text", {{"content_type", "image/png"}, {"content_length", "100"}}, 422},
      {"no type", {{"content_length", 100}}, 422},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(api().send("POST", kHarbor + "/logo/upload-url", sample::kOwnerId, c.body).status, c.status);
  }
}

// The address was given for a PNG of 100 bytes, and each case departs from that in one respect.
TEST_F(LogoTest, TheUploadTargetTakesOnlyWhatWasAnnounced) {
  auto address = upload_address(kHarbor, sample::kOwnerId, "image/png", 100);
  struct Case {
    const char* name;
    std::string path;
    std::string bytes;
    std::string type;
    int status;
  };
  // A wrong type answers 400, a wrong length 413, for too few bytes as for too many. An address of
  // the right form that was never given out answers 403, while one with characters no address has
  // is not found at all.
  const Case cases[] = {
      {"another type", address.path, png_bytes(100, 'x'), "image/jpeg", 400},
      {"more bytes than announced", address.path, png_bytes(101, 'x'), "image/png", 413},
      {"no bytes", address.path, "", "image/png", 413},
      {"unknown address", "/uploads/AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", png_bytes(100, 'x'), "image/png", 403},
      {"address with SQL", "/uploads/x'%20OR%20'1'='1", png_bytes(100, 'x'), "image/png", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(api().put_bytes(c.path, c.bytes, c.type).status, c.status);
  }
  // The refusals used nothing up.
  EXPECT_EQ(api().put_bytes(address.path, png_bytes(100, 'x'), "image/png").status, 200);
}

TEST_F(LogoTest, OnlyAPictureOfTheAnnouncedTypeBecomesTheLogo) {
  struct Case {
    const char* name;
    std::string type;
    std::string bytes;
    int status;
  };
  // The pictures of no pixels and of 20000 x 20000 are 300 bytes like the valid one; only the size
  // stated in the header differs. The cut JPEG keeps its first 20 bytes and two of the frame
  // header, so it ends before the picture's size.
  const Case cases[] = {
      {"a PNG", "image/png", png_bytes(300, 'p'), 200},
      {"a JPEG", "image/jpeg", jpeg_bytes(), 200},
      {"a WebP", "image/webp", webp_bytes(), 200},
      {"bytes that are no picture", "image/png", std::string(300, 'x'), 422},
      {"a JPEG announced as a PNG", "image/png", jpeg_bytes(), 422},
      {"a PNG announced as a WebP", "image/webp", png_bytes(300, 'p'), 422},
      {"a PNG of no pixels", "image/png", png_bytes(300, 'p', 0, 16), 422},
      {"a PNG too large to decode", "image/png", png_bytes(300, 'p', 20000, 20000), 422},
      {"a JPEG cut before its size", "image/jpeg", jpeg_bytes().substr(0, 22), 422},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what an earlier case may have set, so has_logo below speaks for this case alone.
    // After a refused case there is nothing to remove, and the answer must still be 200.
    ASSERT_EQ(api().send("DELETE", kHarbor + "/logo", sample::kOwnerId).status, 200);
    auto address = upload_address(kHarbor, sample::kOwnerId, c.type, c.bytes.size());
    // Type and length match the announcement, so even bytes that are no picture are taken here.
    // The content is judged only when the upload is to become the logo.
    ASSERT_EQ(api().put_bytes(address.path, c.bytes, c.type).status, 200);
    Reply reply = api().send("PUT", kHarbor + "/logo", sample::kOwnerId, nlohmann::json{{"s3_key", address.key}});
    EXPECT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(api().get(kHarbor, sample::kOwnerId).json()["has_logo"], c.status == 200);
    if (c.status != 200) {
      // All these refusals share one message and name the field the client sent.
      EXPECT_EQ(reply.json()["message"], "Use a PNG, JPEG or WebP image.");
      EXPECT_EQ(reply.json()["details"]["field"], "s3_key");
    }
  }
}

// Four keys with no right to be Harbor's logo: announced but never uploaded, uploaded for another
// workspace, and two texts that are no key. All get the same answer, so it does not tell a foreign
// upload from a missing one.
TEST_F(LogoTest, OnlyUploadsOfTheWorkspaceCanBecomeItsLogo) {
  auto never_uploaded = upload_address(kHarbor, sample::kOwnerId, "image/png", 100);
  auto elsewhere = upload_address(kNorthwind, sample::kTwoWorkspacesId, "image/png", 100);
  // Northwind's upload is completed, so the only thing wrong with its key is the workspace.
  ASSERT_EQ(api().put_bytes(elsewhere.path, png_bytes(100, 'n'), "image/png").status, 200);
  for (const std::string& key : {never_uploaded.key, elsewhere.key, std::string("' OR 1=1 --"), std::string("")}) {
    SCOPED_TRACE(key);
    Reply reply = api().send("PUT", kHarbor + "/logo", sample::kOwnerId, nlohmann::json{{"s3_key", key}});
    EXPECT_EQ(reply.status, 422);
    EXPECT_EQ(reply.json()["details"]["field"], "s3_key");
  }
  EXPECT_EQ(api().get(kHarbor, sample::kOwnerId).json()["has_logo"], false);
}

TEST_F(LogoTest, AProductImageUploadNeverBecomesTheLogo) {
  // Announced for a product, so checked against the image's 10 MiB, not the logo's 2 MiB.
  std::string driver = std::string("/api/v1/products/") + sample::kImpactDriverId;
  // 3 MiB lies between the two limits, so being given an address at all shows that the product's
  // limit was applied.
  std::string image = png_bytes(3 * 1024 * 1024, 'i');
  Reply address = api().send("POST", driver + "/upload-url", sample::kOwnerId,
                             nlohmann::json{{"content_type", "image/png"}, {"content_length", image.size()}});
  ASSERT_EQ(address.status, 200) << address.body;
  std::string url = address.json()["upload_url"];
  // Everything before /uploads/ is the origin, which put_bytes does not take.
  ASSERT_EQ(api().put_bytes(url.substr(url.find("/uploads/")), image, "image/png").status, 200);

  Reply reply = api().send("PUT", kHarbor + "/logo", sample::kOwnerId, nlohmann::json{{"s3_key", address.json()["s3_key"]}});
  EXPECT_EQ(reply.status, 422) << reply.body;
  EXPECT_EQ(reply.json()["details"]["field"], "s3_key");
  EXPECT_EQ(api().get(kHarbor, sample::kOwnerId).json()["has_logo"], false);
  // The upload is still the product's to register.
  Reply registered = api().send("POST", driver + "/images", sample::kOwnerId,
                                nlohmann::json{{"s3_key", address.json()["s3_key"]}, {"is_primary", true}});
  // Being refused as a logo did not use the upload up.
  EXPECT_EQ(registered.status, 200) << registered.body;
}

}  // namespace
}  // namespace qmh::service::testing
