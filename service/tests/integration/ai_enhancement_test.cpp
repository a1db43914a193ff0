// The AI service's stand-in: the health check without a token, and the
// photo enhancement in its three steps with the workspace in X-Workspace-Id.
#include <png.h>
#include <zlib.h>

#include <future>
#include <vector>

#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using AiEnhancementTest = StandInTest;

// A function rather than a constant, because the port has to be read from the running server at
// the time of the call.
std::string origin() { return "http://127.0.0.1:" + std::to_string(StandInTest::server().http_port()); }

const std::string kUploadUrl = "/api/ai/enhance-image/upload-url";
const std::string kEnhance = "/api/ai/enhance-image";

// A PNG of RGBA pixels, width by one row.
std::string png_of(const std::vector<png_byte>& rgba) {
  // Zeroing the struct matters: libpng's simplified API expects its opaque pointer to be null
  // before first use.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Four bytes make a pixel, so 8 bytes give a width of 2.
  image.width = static_cast<png_uint_32>(rgba.size() / 4);
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only works out the size needed. The second call writes the picture
  // and sets size to the bytes really used, to which the string is then trimmed.
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  std::string out(size, '\0');
  png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
  out.resize(size);
  return out;
}

std::vector<png_byte> pixels_of(const std::string& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Unreadable data gives no pixels, which cannot equal an expected picture, so the comparison in
  // the test fails.
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  // Has to come after the header is read, which fills in the file's own format, and before the
  // buffer is sized, since PNG_IMAGE_SIZE depends on the format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  return pixels;
}

// Writes one PNG chunk: length, type, data and checksum. The length counts the data alone, while
// the checksum covers type and data but not the length.
void append_chunk(std::string& png, const char* type, const std::string& data) {
  auto big_endian = [&png](std::uint32_t value) {
    // Highest byte first, as PNG requires: 12000 becomes 00 00 2E E0.
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((value >> shift) & 0xff));
  };
  big_endian(static_cast<std::uint32_t>(data.size()));
  std::string typed = type + data;
  png += typed;
  big_endian(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// A small PNG whose header declares 12,000 x 12,000 RGBA pixels (549 MiB decoded); its data holds a few rows.
std::string declared_huge_png() {
  constexpr std::uint32_t kSide = 12000;
  std::string header;
  for (std::uint32_t value : {kSide, kSide})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<char>((value >> shift) & 0xff));
  // The length of 5 must be given because the literal holds zero bytes, at which a plain
  // conversion would stop. With the two sides of 4 bytes each, the header reaches the 13 bytes PNG
  // prescribes.
  header += std::string("\x08\x06\x00\x00\x00", 5);
  // 16 rows of one filter byte and 4 x 12,000 pixel bytes, 768,016 bytes in all. They are all
  // zero, so they compress to very little.
  std::string rows(16 * (1 + 4 * kSide), '\0');
  // The worst-case size for the buffer; compress replaces it with the real one, and the string is
  // cut to that.
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string compressed(size, '\0');
  compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
           static_cast<uLong>(rows.size()));
  compressed.resize(size);
  std::string png = "\x89PNG\r\n\x1a\n";
  append_chunk(png, "IHDR", header);
  append_chunk(png, "IDAT", compressed);
  append_chunk(png, "IEND", "");
  return png;
}

httplib::Headers workspace(const char* id) { return {{"X-Workspace-Id", id}}; }

struct Asset {
  std::string id;
  std::string upload_path;
};

// Does the first two steps of an enhancement: asks for an upload slot, then puts the bytes there.
// The caller sends the third, with the asset's id.
Asset uploaded(const char* user, const char* workspace_id, const std::string& bytes, const std::string& type) {
  Reply slot = StandInTest::api().send("POST", kUploadUrl, user, std::nullopt, workspace(workspace_id));
  EXPECT_EQ(slot.status, 200) << slot.body;
  std::string url = slot.json()["uploadUrl"];
  // Searching backwards from position 0 can only match at the start, so this checks the prefix
  // that the next line cuts off to leave a path.
  EXPECT_EQ(url.rfind(origin() + "/uploads/", 0), 0u) << url;
  Asset asset{slot.json()["assetId"], url.substr(origin().size())};
  EXPECT_EQ(StandInTest::api().put_bytes(asset.upload_path, bytes, type).status, 200);
  return asset;
}

TEST_F(AiEnhancementTest, HealthAnswersWithoutAToken) {
  Reply health = api().get("/api/ai/health", std::nullopt);
  ASSERT_EQ(health.status, 200);
  EXPECT_EQ(health.json(), (nlohmann::json{{"ok", true}}));
}

TEST_F(AiEnhancementTest, AnUploadedPhotoComesBackLiftedFromAPublicAddress) {
  // Two pixels that show the rounding: 0 gains 63 (255 / 4), 100 gains 38 (155 / 4), 255 has
  // nothing to gain and 40 gains 53 (215 / 4). The second pixel's alpha of 128 shows that
  // transparency is kept.
  const std::vector<png_byte> photo = {0, 100, 255, 255, 40, 40, 40, 128};
  Asset asset = uploaded(sample::kStaffId, sample::kHarborWorkspaceId, png_of(photo), "image/png");

  Reply enhanced = api().send("POST", kEnhance, sample::kStaffId, nlohmann::json{{"assetId", asset.id}},
                              workspace(sample::kHarborWorkspaceId));
  ASSERT_EQ(enhanced.status, 200) << enhanced.body;
  std::string url = enhanced.json()["enhancedUrl"];
  ASSERT_EQ(url, origin() + "/media/ai/" + asset.id + ".png");

  // Fetched without a token, since the enhanced picture's address is public.
  Reply picture = api().get(url.substr(origin().size()), std::nullopt);
  ASSERT_EQ(picture.status, 200);
  EXPECT_EQ(picture.header("Content-Type"), "image/png");
  // Each colour channel gains a quarter of its distance to white; alpha stays.
  EXPECT_EQ(pixels_of(picture.body), (std::vector<png_byte>{63, 138, 255, 255, 93, 93, 93, 128}));
}

TEST_F(AiEnhancementTest, PicturesTooLargeDecodedAreRefusedFromTheirHeader) {
  std::vector<Asset> assets;
  for (int i = 0; i < 3; ++i)
    assets.push_back(uploaded(sample::kStaffId, sample::kHarborWorkspaceId, declared_huge_png(), "image/png"));
  // Reset after the uploads, so that their memory does not count towards the peak being measured.
  server().reset_peak_memory();
  std::size_t before = server().peak_memory_bytes();
  std::vector<std::future<int>> answers;
  for (const auto& asset : assets)
    answers.push_back(std::async(std::launch::async, [&asset] {
      // Each thread has its own client, so the three requests can be under way at once. The
      // captured asset stays valid because the vector is not changed while the threads run.
      ApiClient own(StandInTest::server(), StandInTest::minter());
      return own.send("POST", kEnhance, sample::kStaffId, nlohmann::json{{"assetId", asset.id}}).status;
    }));
  // get() waits for each answer, so the peak below is read only when all three requests are over.
  for (auto& answer : answers) EXPECT_EQ(answer.get(), 422);
  // 100 MiB for three requests together is far below the 549 MiB that decoding a single picture
  // would take.
  EXPECT_LT(server().peak_memory_bytes() - before, 100u * 1024 * 1024);
}

TEST_F(AiEnhancementTest, RefusalsOfTheEnhancement) {
  // A good photo, so that the cases using it can only be refused for the workspace or the missing
  // token.
  Asset harbor = uploaded(sample::kStaffId, sample::kHarborWorkspaceId, png_of({1, 2, 3, 255}), "image/png");
  Asset jpeg = uploaded(sample::kStaffId, sample::kHarborWorkspaceId, "\xFF\xD8\xFF not really", "image/jpeg");
  // Takes an upload slot but never puts bytes into it, so the asset has an id and no photo.
  Reply never_sent = api().send("POST", kUploadUrl, sample::kStaffId, std::nullopt, workspace(sample::kHarborWorkspaceId));

  struct Case {
    const char* name;
    const char* user;
    std::string path;
    std::optional<nlohmann::json> body;
    // Empty headers name no workspace: the user with two gets 400, while the staff member's
    // requests go on to be refused for their own reasons.
    httplib::Headers headers;
    int status;
  };
  const Case cases[] = {
      {"a read-only member asks for an upload", sample::kReadOnlyId, kUploadUrl, std::nullopt, {}, 403},
      {"several workspaces and none named", sample::kTwoWorkspacesId, kUploadUrl, std::nullopt, {}, 400},
      {"a workspace the user is not in", sample::kStaffId, kUploadUrl, std::nullopt, workspace(sample::kNorthwindWorkspaceId), 403},
      {"another workspace's photo", sample::kTwoWorkspacesId, kEnhance, nlohmann::json{{"assetId", harbor.id}},
       workspace(sample::kNorthwindWorkspaceId), 403},
      {"a photo never uploaded", sample::kStaffId, kEnhance, nlohmann::json{{"assetId", never_sent.json()["assetId"]}}, {}, 403},
      {"no asset named", sample::kStaffId, kEnhance, nlohmann::json::object(), {}, 422},
      {"a photo it cannot read", sample::kStaffId, kEnhance, nlohmann::json{{"assetId", jpeg.id}}, {}, 422},
      {"no token", nullptr, kEnhance, nlohmann::json{{"assetId", harbor.id}}, {}, 401},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A null user means no token. It must be turned into nullopt first, since building a
    // std::string from a null pointer is undefined.
    std::optional<std::string> user = c.user ? std::optional<std::string>(c.user) : std::nullopt;
    EXPECT_EQ(api().send("POST", c.path, user, c.body, c.headers).status, c.status);
  }
  // The refused requests that named this photo must not have left an enhanced picture behind.
  EXPECT_EQ(api().get("/media/ai/" + harbor.id + ".png", std::nullopt).status, 404);
}

}  // namespace
}  // namespace qmh::service::testing
