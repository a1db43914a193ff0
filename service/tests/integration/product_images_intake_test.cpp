// Product images (upload address, upload, registration, kept list, the
// public address they are served from), stock intake by barcode and the
// catalogue lookup.
#include <map>

#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using ProductImagesIntakeTest = StandInTest;

const std::string kDriver = std::string("/api/v1/products/") + sample::kImpactDriverId;
const std::string kIntake = "/api/v1/inventory/intake";

// Asks the running server for its port at each call. A namespace constant would be initialised
// before main, too early to ask.
std::string origin() { return "http://127.0.0.1:" + std::to_string(StandInTest::server().http_port()); }

// Four fixed leading bytes, then the fill character up to the size: a size of 100 gives 4 + 96
// bytes. Different fills make images with different content. A size below 4 would cut into the
// leading bytes.
std::string jpeg_bytes(std::size_t size, char fill) {
  std::string bytes("\xFF\xD8\xFF\xE0", 4);
  bytes.resize(size, fill);
  return bytes;
}

struct Upload {
  // Stored without the origin, because put_bytes and get are called with paths here.
  std::string path;  // of upload_url on this server
  std::string key;
  std::string public_url;
};

// Declares type and length and returns where to send the bytes. It checks with EXPECT because
// gtest's ASSERT macros return without a value and so do not compile in a function that returns
// one.
Upload upload_address(const std::string& product, std::size_t length, const std::string& type = "image/jpeg") {
  Reply reply = StandInTest::api().send("POST", product + "/upload-url", sample::kStaffId,
                                        nlohmann::json{{"content_type", type}, {"content_length", length}});
  EXPECT_EQ(reply.status, 200) << reply.body;
  std::string url = reply.json()["upload_url"];
  // rfind with start position 0 can match only at the beginning, so a result of 0 means the
  // address starts with this server's upload path. That also makes the cut on the next line valid.
  EXPECT_EQ(url.rfind(origin() + "/uploads/", 0), 0u) << url;
  return {url.substr(origin().size()), reply.json()["s3_key"], reply.json()["public_url"]};
}

// Uploads and registers one image; the product's answer.
nlohmann::json add_image(const std::string& product, const std::string& bytes, bool primary) {
  // The three steps depend on each other: the address is granted for this exact length, the bytes
  // go to it, and registration then names the key that came with it.
  auto upload = upload_address(product, bytes.size());
  EXPECT_EQ(StandInTest::api().put_bytes(upload.path, bytes, "image/jpeg").status, 200);
  Reply registered = StandInTest::api().send(
      "POST", product + "/images", sample::kStaffId,
      nlohmann::json{{"s3_key", upload.key}, {"public_url", upload.public_url}, {"is_primary", primary}});
  EXPECT_EQ(registered.status, 200) << registered.body;
  return registered.json();
}

// Puts image_url first and the entries of image_urls after it, so index 0 is the primary image. A
// product whose image_url is null and whose list is empty gives an empty vector.
std::vector<std::string> urls_of(const nlohmann::json& product) {
  std::vector<std::string> urls;
  if (product["image_url"].is_string()) urls.push_back(product["image_url"]);
  for (const auto& url : product["image_urls"]) urls.push_back(url);
  return urls;
}

TEST_F(ProductImagesIntakeTest, AnUploadedImageIsServedFromItsPublicAddress) {
  std::string bytes = jpeg_bytes(40000, 'j');
  auto upload = upload_address(kDriver, bytes.size());
  // The public address is known before a byte is sent: origin, then /media/, then the key.
  EXPECT_EQ(upload.public_url, origin() + "/media/" + upload.key);
  // Not served before it is registered with the product.
  EXPECT_EQ(api().put_bytes(upload.path, bytes, "image/jpeg").status, 200);
  EXPECT_EQ(api().get(upload.public_url.substr(origin().size()), std::nullopt).status, 404);

  Reply registered = api().send("POST", kDriver + "/images", sample::kStaffId,
                                nlohmann::json{{"s3_key", upload.key}, {"public_url", upload.public_url}, {"is_primary", true}});
  ASSERT_EQ(registered.status, 200) << registered.body;
  EXPECT_EQ(registered.json()["image_url"], upload.public_url);
  // Registering an image counts as a change of the product and moves its version from 1 to 2.
  EXPECT_EQ(registered.json()["row_version"], 2);

  // Public: no token, as the public product page reads it.
  Reply served = api().get(upload.public_url.substr(origin().size()), std::nullopt);
  ASSERT_EQ(served.status, 200);
  EXPECT_EQ(served.header("Content-Type"), "image/jpeg");
  // Comparing the whole body shows that the 40000 bytes come back unchanged.
  EXPECT_EQ(served.body, bytes);
}

// Each call returns the product after one more image, so a, b and c are growing lists. The second
// image is added as primary and moves ahead of the first, which leaves c as second, first, third.
TEST_F(ProductImagesIntakeTest, PrimaryFirstAndTheKeptListInItsOrder) {
  auto a = urls_of(add_image(kDriver, jpeg_bytes(100, 'a'), false));
  auto b = urls_of(add_image(kDriver, jpeg_bytes(100, 'b'), true));
  auto c = urls_of(add_image(kDriver, jpeg_bytes(100, 'c'), false));
  ASSERT_EQ(c.size(), 3u);
  // b[0] is the image that was added as primary, and a[0] was the single image at the time. The
  // third, not primary, goes to the end.
  EXPECT_EQ(c[0], b[0]);
  EXPECT_EQ(c[1], a[0]);

  // The kept list sets both membership and order. Naming c[2] before c[0] makes the third image
  // primary, although c[0] held that place, and leaving out c[1] removes it.
  Reply kept = api().send("PUT", kDriver + "/images", sample::kStaffId, nlohmann::json{{"keep", {c[2], c[0]}}});
  ASSERT_EQ(kept.status, 200) << kept.body;
  EXPECT_EQ(urls_of(kept.json()), (std::vector<std::string>{c[2], c[0]}));
  // The dropped image is gone from storage too.
  EXPECT_EQ(api().get(c[1].substr(origin().size()), std::nullopt).status, 404);

  struct Case {
    const char* name;
    nlohmann::json keep;
  };
  const Case refused[] = {
      {"an address of no image of it", {{"https://elsewhere.example/x.jpg"}}},
      {"the dropped one", {{c[1]}}},
      {"an image twice", {{c[0], c[0]}}},
      {"not a list", "all"},
      {"six entries", {{c[0], c[0], c[0], c[0], c[0], c[0]}}},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(api().send("PUT", kDriver + "/images", sample::kStaffId, nlohmann::json{{"keep", r.keep}}).status, 422);
  }
  // The refused requests must have left the list exactly as the accepted one set it.
  EXPECT_EQ(urls_of(api().get(kDriver, sample::kStaffId).json()), (std::vector<std::string>{c[2], c[0]}));

  // An empty list is allowed and removes the remaining images, so the primary address turns null.
  // json::array() is spelled out because bare braces would give null and not an empty list.
  Reply none = api().send("PUT", kDriver + "/images", sample::kStaffId, nlohmann::json{{"keep", nlohmann::json::array()}});
  EXPECT_TRUE(none.json()["image_url"].is_null());
}

TEST_F(ProductImagesIntakeTest, OnlyItsOwnUploadsBecomeAProductsImages) {
  // A second product to which the same member may upload, so the refusal below is about which
  // product the key was issued for and not about access.
  std::string tire = "/api/v1/products/5eed0000-0000-4000-8000-00000000d002";
  auto for_tire = upload_address(tire, 100);
  ASSERT_EQ(api().put_bytes(for_tire.path, jpeg_bytes(100, 't'), "image/jpeg").status, 200);
  // Gets an address but sends no bytes to it, which gives a well-formed key with nothing stored
  // behind it.
  auto not_sent = upload_address(kDriver, 100);
  // A complete upload for the right product. Cases built on it are refused for the one value that
  // is wrong or left out, such as the foreign address or the missing key.
  auto good = upload_address(kDriver, 100);
  ASSERT_EQ(api().put_bytes(good.path, jpeg_bytes(100, 'g'), "image/jpeg").status, 200);

  struct Case {
    const char* name;
    nlohmann::json body;
  };
  const Case cases[] = {
      {"another product's upload", {{"s3_key", for_tire.key}, {"public_url", for_tire.public_url}}},
      {"an upload never made", {{"s3_key", not_sent.key}, {"public_url", not_sent.public_url}}},
      {"a key that looks like SQL", {{"s3_key", "' OR 1=1 --"}}},
      {"a foreign public address", {{"s3_key", good.key}, {"public_url", "https://evil.example/media/" + good.key}}},
      {"no key", {{"public_url", good.public_url}}},
      {"primary as text", {{"s3_key", good.key}, {"is_primary", "yes"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(api().send("POST", kDriver + "/images", sample::kStaffId, c.body).status, 422);
  }
  // Still null, so none of the refused registrations attached an image on the way to its error.
  EXPECT_TRUE(api().get(kDriver, sample::kStaffId).json()["image_url"].is_null());

  // Type and length are judged when the address is requested, before any bytes move. 10 MiB is 10
  // * 1024 * 1024 = 10485760, so the second case is one byte over.
  const std::pair<const char*, nlohmann::json> addresses[] = {
      {"GIF", {{"content_type", "image/gif"}, {"content_length", 100}}},
      {"over 10 MiB", {{"content_type", "image/png"}, {"content_length", 10485761}}},
      {"empty", {{"content_type", "image/webp"}, {"content_length", 0}}},
  };
  for (const auto& [name, body] : addresses) {
    SCOPED_TRACE(name);
    EXPECT_EQ(api().send("POST", kDriver + "/upload-url", sample::kStaffId, body).status, 422);
  }
  // The body is acceptable in itself, so the 403 comes from the read-only role.
  EXPECT_EQ(api().send("POST", kDriver + "/upload-url", sample::kReadOnlyId,
                       nlohmann::json{{"content_type", "image/png"}, {"content_length", 10}}).status, 403);
}

TEST_F(ProductImagesIntakeTest, AProductHasAtMostFiveImages) {
  for (char fill : {'1', '2', '3', '4', '5'}) add_image(kDriver, jpeg_bytes(50, fill), false);
  // The limit of five is applied at registration. A sixth address is still granted and its bytes
  // are accepted; only attaching them to the product fails.
  auto sixth = upload_address(kDriver, 50);
  ASSERT_EQ(api().put_bytes(sixth.path, jpeg_bytes(50, '6'), "image/jpeg").status, 200);
  EXPECT_EQ(api().send("POST", kDriver + "/images", sample::kStaffId, nlohmann::json{{"s3_key", sixth.key}}).status, 422);
  EXPECT_EQ(urls_of(api().get(kDriver, sample::kStaffId).json()).size(), 5u);
}

TEST_F(ProductImagesIntakeTest, TheLargestImageFitsInOneUpload) {
  // Exactly 10485760 bytes, the accepted side of the limit whose first refused value is 10485761.
  std::string bytes = jpeg_bytes(10 * 1024 * 1024, 'L');
  auto upload = upload_address(kDriver, bytes.size());
  EXPECT_EQ(api().put_bytes(upload.path, bytes, "image/jpeg").status, 200);
}

// The SKU picks the existing product, so the answer is 200 with that product's id and not 201.
// North goes from 12 to 12 + 4 = 16, while Main keeps 18 and the Outlet 6.
TEST_F(ProductImagesIntakeTest, IntakeOfAKnownSkuAddsAtOneStoreOnly) {
  Reply received = api().send("POST", kIntake, sample::kStaffId,
                              nlohmann::json{{"upc", "111122223333"}, {"sku", "QMH-1042"}, {"condition", "NEW"},
                                             {"price", 189.99}, {"quantity", 4}, {"location_id", sample::kNorthBranchId}});
  ASSERT_EQ(received.status, 200) << received.body;
  EXPECT_EQ(received.json()["inventory_id"], sample::kImpactDriverId);
  auto driver = api().get(kDriver, sample::kStaffId).json();
  std::map<std::string, std::int64_t> stock;
  for (const auto& entry : driver["stock_by_location"]) stock[entry["location_id"]] = entry["quantity"];
  // Compared as a whole map, so a change at another store or an unexpected extra store fails too.
  EXPECT_EQ(stock, (std::map<std::string, std::int64_t>{
                       {sample::kHarborMainStoreId, 18}, {sample::kNorthBranchId, 16}, {sample::kHarborOutletId, 6}}));
  // It had a barcode; the received one does not replace it.
  EXPECT_EQ(driver["upc"], "012345678905");
}

// The barcode has a catalogue record and the SKU is new, so intake creates a product. Name, brand,
// model, category and picture are not in the request and come from the record.
TEST_F(ProductImagesIntakeTest, IntakeOfANewSkuTakesTheCatalogueRecord) {
  Reply received = api().send("POST", kIntake, sample::kStaffId,
                              nlohmann::json{{"upc", "098765432105"}, {"sku", "QMH-2000"}, {"condition", "OPEN_BOX"},
                                             {"price", 99.5}, {"quantity", 2}, {"condition_notes", "Box opened"}});
  ASSERT_EQ(received.status, 201) << received.body;
  auto product = api().get("/api/v1/products/" + received.json()["inventory_id"].get<std::string>(), sample::kStaffId).json();
  EXPECT_EQ(product["name"], "Harborline Cordless Drill 12 V");
  EXPECT_EQ(product["brand"], "Harborline");
  EXPECT_EQ(product["model_number"], "HL-D12");
  EXPECT_EQ(product["category_name"], "Power tools");
  // The catalogue title becomes the first line, and the condition notes from the request follow on
  // a line of their own.
  EXPECT_EQ(product["sales_description"], "Harborline Cordless Drill 12 V\nBox opened");
  EXPECT_EQ(product["condition"], "OPEN_BOX");
  // Sent as the number 99.5 and returned as text with two decimals.
  EXPECT_EQ(product["price"], "99.50");
  EXPECT_EQ(product["quantity"], 2);
  // The request names no location, so the units go to the main store.
  EXPECT_EQ(product["stock_by_location"][0]["location_id"], sample::kHarborMainStoreId);
  ASSERT_TRUE(product["image_url"].is_string());
  Reply picture = api().get(product["image_url"].get<std::string>().substr(origin().size()), std::nullopt);
  EXPECT_EQ(picture.status, 200);
  EXPECT_EQ(picture.header("Content-Type"), "image/png");

  // A well-formed barcode without a catalogue record does not stop intake: the product is created
  // and takes its SKU as name. The price may also be sent as text.
  Reply unknown = api().send("POST", kIntake, sample::kStaffId,
                             nlohmann::json{{"upc", "12345678"}, {"sku", "QMH-2001"}, {"condition", "NEW"}, {"price", "5"},
                                            {"quantity", 1}});
  ASSERT_EQ(unknown.status, 201);
  EXPECT_EQ(api().get("/api/v1/products/" + unknown.json()["inventory_id"].get<std::string>(), sample::kStaffId).json()["name"],
            "QMH-2001");
}

TEST_F(ProductImagesIntakeTest, IntakeOutsideTheRulesIsRefused) {
  // A body that breaks no rule. Each case below changes one field of a copy, so a refusal can be
  // traced to that field.
  const nlohmann::json good = {{"upc", "12345678"}, {"sku", "QMH-3000"}, {"condition", "NEW"}, {"price", "5.00"}, {"quantity", 1}};
  struct Case {
    const char* field;
    nlohmann::json value;
  };
  // The barcodes fail for 7 digits, 15 digits and characters other than digits. The location is a
  // real one but belongs to another workspace, and a field the endpoint does not know is refused
  // and not ignored.
  const Case cases[] = {
      {"upc", "1234567"},        {"upc", "123456789012345"}, {"upc", "12345678a"},  {"upc", "' OR 1=1"},
      {"sku", "  "},             {"condition", "MINT"},      {"price", -1},         {"price", "1.999"},
      {"quantity", 0},           {"quantity", 2.5},          {"location_id", sample::kNorthwindShopId},
      {"condition_notes", 5},    {"extra", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value.dump());
    auto body = good;
    // Overwrites the field if the body has it and adds it if not, as for location_id,
    // condition_notes and extra.
    body[c.field] = c.value;
    Reply reply = api().send("POST", kIntake, sample::kStaffId, body);
    EXPECT_EQ(reply.status, 422) << reply.body;
    EXPECT_EQ(reply.json()["details"]["field"], c.field);
  }
  // The shared SKU must find nothing, so no refused request created a product before it failed.
  EXPECT_EQ(api().get("/api/v1/products?limit=1&offset=0&q=QMH-3000", sample::kStaffId).json()["total"], 0);
  EXPECT_EQ(api().send("POST", kIntake, sample::kReadOnlyId, good).status, 403);
}

TEST_F(ProductImagesIntakeTest, TheCatalogueKnowsOneCode) {
  struct Case {
    std::string query;
    int status;
  };
  // A well-formed code without a record gives 404, a malformed or absent one 422. 012345678905 is
  // the barcode of a sample product, yet it has no record here: the lookup does not fall back to
  // the workspace's own products. A trailing space is refused, not trimmed.
  const Case cases[] = {
      {"upc=098765432105", 200}, {"upc=012345678905", 404}, {"upc=1234567", 422},
      {"upc=", 422},             {"", 422},                 {"upc=0987654321%20", 422},
      {"upc=%27%20OR%201%3D1", 422},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(api().get("/api/v1/catalog/lookup?" + c.query, sample::kReadOnlyId).status, c.status);
  }
  auto record = api().get("/api/v1/catalog/lookup?upc=098765432105", sample::kReadOnlyId).json();
  EXPECT_EQ(record["title"], "Harborline Cordless Drill 12 V");
  EXPECT_EQ(record["model_or_mpn"], "HL-D12");
  EXPECT_EQ(record["data_source"], "MANUAL");
  EXPECT_EQ(record["upc"], "098765432105");
  // The picture address is absolute and points at this server. json::array makes the one-element
  // list explicit.
  EXPECT_EQ(record["image_urls"], nlohmann::json::array({origin() + "/media/catalog/098765432105.png"}));
  EXPECT_EQ(api().get("/api/v1/catalog/lookup?upc=098765432105", std::nullopt).status, 401);

  // A second known code whose record names a different data source. Its picture is served from the
  // same path pattern, also without a token.
  auto provided = api().get("/api/v1/catalog/lookup?upc=885911425315", sample::kReadOnlyId).json();
  EXPECT_EQ(provided["data_source"], "ICECAT");
  EXPECT_EQ(provided["brand"], "Keystone");
  EXPECT_EQ(api().get(std::string("/media/catalog/885911425315.png"), std::nullopt).status, 200);
}

}  // namespace
}  // namespace qmh::service::testing
