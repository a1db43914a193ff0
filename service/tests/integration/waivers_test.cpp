// Waivers: the list newest first in pages, creates from a known template,
// signing on screen or on paper, voiding, the refusals with the texts the
// app shows, numbers under simultaneous creates, roles and the workspace
// boundary.
#include <set>
#include <thread>

#include "crypto/bytes.h"
#include "rest/waivers/png_chunks.h"
#include "rest/waivers/sample_waivers.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using WaiversTest = StandInTest;

const std::string kWaivers = "/api/v1/waivers";
// Picks the workspace a request acts in, for the sample user who belongs to two of them.
const httplib::Headers kInNorthwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};

// Draws a blank image with one horizontal line across its middle row and returns it as a data URL.
// For 660 by 138 that is 91,080 pixels, with the line in row 69 at indexes 45,540 to 46,199. A
// width above zero needs a height of at least 1, or the line would fall outside the vector. The
// cast makes the size a size_t product instead of a 32-bit one.
std::string png_data_url(std::uint32_t width, std::uint32_t height) {
  std::vector<bool> ink(static_cast<std::size_t>(width) * height, false);
  for (std::uint32_t x = 0; x < width; ++x) ink[(height / 2) * width + x] = true;
  return "data:image/png;base64," + base64_encode(one_bit_png(width, height, ink));
}

// The same image with one byte of its header changed, so the checksum fails.
std::string png_with_broken_header() {
  std::vector<bool> ink(660 * 138, true);
  auto png = one_bit_png(660, 138, ink);
  // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
  // so byte 17 is the second byte of the big-endian width. Flipping its lowest bit turns 660 into
  // 66,196 while the stored checksum still belongs to the old value. The base64 text stays valid,
  // so the refusal has to come from looking into the image.
  png[17] ^= 0x01;
  return "data:image/png;base64," + base64_encode(png);
}

// A body the service accepts, without an invoice; tests change or erase single fields of it. The
// blanks around the e-mail are there for the trimming check, and Spanish is chosen so that the
// language sent can be told from the default "en".
nlohmann::json new_waiver(const std::string& customer) {
  return {{"template_id", "declined-service"},
          {"language", "es"},
          {"invoice_id", nullptr},
          {"snapshot_invoice_number", nullptr},
          {"snapshot_customer_name", customer},
          {"snapshot_customer_email", " ana@example.com "},
          {"snapshot_customer_phone", nullptr},
          {"snapshot_address", nullptr},
          {"details", {{"recommendation", "Rotar llantas"}, {"reason", "Desgaste irregular"}}}};
}

// Creates a waiver and returns the service's reply. The status is checked with EXPECT because
// ASSERT macros return nothing and so cannot stand in a function with a result; after a failure
// the caller goes on with the error body.
nlohmann::json create(const std::string& customer, const std::string& user = sample::kStaffId,
                      const httplib::Headers& headers = {}) {
  Reply reply = StandInTest::api().send("POST", kWaivers, user, new_waiver(customer), headers);
  EXPECT_EQ(reply.status, 201) << reply.body;
  return reply.json();
}

// Builds the address of an action such as "signature" or "void" on a waiver. The waiver must be
// one the service returned, since its id is read as a string.
std::string path_of(const nlohmann::json& waiver, const char* action) {
  return kWaivers + "/" + waiver["id"].get<std::string>() + "/" + action;
}

// The image is JSON rather than a string so that the refusal cases can also pass null, an empty
// text or a number.
nlohmann::json on_screen(const std::string& signer, const nlohmann::json& image) {
  return {{"signer_name", signer}, {"signature_method", "on_screen"}, {"signature_image", image}};
}

// Lists as the read-only member unless told otherwise, so the tests that use it also show that
// reading needs no right to change anything.
nlohmann::json page(const std::string& query, const std::string& user = sample::kReadOnlyId) {
  Reply reply = StandInTest::api().get(kWaivers + "?" + query, user);
  EXPECT_EQ(reply.status, 200) << reply.body;
  return reply.json();
}

std::vector<std::string> numbers_of(const nlohmann::json& page) {
  std::vector<std::string> numbers;
  // Cuts off the first nine characters, which are "WVR-", the four digits of the year and one more
  // character, leaving the counter, such as "0021". The expectations therefore hold in any year.
  for (const auto& item : page["items"]) numbers.push_back(item["waiver_number"].get<std::string>().substr(9));
  return numbers;
}

TEST_F(WaiversTest, TheSamplesAreListedNewestFirstInPages) {
  auto all = page("limit=200&offset=0");
  EXPECT_EQ(all["total"], 5);
  // The list follows age and not the number: among the samples the newest waiver carries the
  // lowest number, 0021. Sorting by number, newest first, would give the reverse.
  EXPECT_EQ(numbers_of(all), (std::vector<std::string>{"0021", "0022", "0023", "0024", "0025"}));
  const auto& items = all["items"];
  EXPECT_EQ(items[0]["status"], "pending");
  EXPECT_EQ(items[0]["row_version"], 1);
  EXPECT_EQ(items[0]["details"]["accessNotes"], "Second-floor office, narrow stairwell.");
  EXPECT_EQ(items[1]["signature_method"], "on_screen");
  EXPECT_TRUE(items[1]["signature_image"].get<std::string>().starts_with("data:image/svg+xml;base64,"));
  EXPECT_EQ(items[1]["details"]["reason"], "Tread depth at 3/32\"; mismatched tires affect handling and braking.");
  EXPECT_EQ(items[2]["language"], "es");
  EXPECT_EQ(items[2]["signature_method"], "paper");
  EXPECT_TRUE(items[2]["signature_image"].is_null());
  EXPECT_EQ(items[4]["status"], "voided");
  EXPECT_EQ(items[4]["void_reason"], "Customer brought replacement parts; work not performed.");
  EXPECT_TRUE(items[4]["signer_name"].is_null());
  // The signed sample has had two writes' worth of versions: a pending waiver stands at 1, and
  // signing raises it to 2.
  EXPECT_EQ(items[1]["signer_name"], items[1]["snapshot_customer_name"]);
  EXPECT_EQ(items[1]["row_version"], 2);

  // Offset 2 skips 0021 and 0022, so a page of two holds 0023 and 0024. An offset equal to the
  // total gives an empty page and no error. A limit above 200 is lowered to 200 and reported so,
  // whereas a limit of 0 is refused.
  EXPECT_EQ(numbers_of(page("limit=2&offset=2")), (std::vector<std::string>{"0023", "0024"}));
  EXPECT_EQ(page("limit=2&offset=5")["items"].size(), 0u);
  EXPECT_EQ(page("limit=500&offset=0")["limit"], 200);
  EXPECT_EQ(api().get(kWaivers + "?limit=0", sample::kStaffId).status, 422);
}

TEST_F(WaiversTest, AListWithoutSignaturesLeavesOutOnlyTheImages) {
  auto whole = page("limit=200&offset=0");
  auto bare = page("limit=200&offset=0&omit=signatures");
  auto expected = whole;
  // Erasing the key, instead of setting it to null, fixes the format: the shortened list must lack
  // the field altogether, also for waivers whose image is null anyway. Comparing the whole reply
  // catches any other difference, the total included.
  for (auto& item : expected["items"]) item.erase("signature_image");
  EXPECT_EQ(bare, expected);

  // Picks the sample signed on screen and makes sure it has an image, so that the comparison with
  // the single read proves the image comes back there in full.
  const auto& signed_on_screen = whole["items"][1];
  ASSERT_TRUE(signed_on_screen["signature_image"].is_string());
  Reply one = api().get(kWaivers + "/" + signed_on_screen["id"].get<std::string>(), sample::kReadOnlyId);
  ASSERT_EQ(one.status, 200) << one.body;
  EXPECT_EQ(one.json(), signed_on_screen);

  // An unknown value for omit is refused rather than ignored.
  EXPECT_EQ(api().get(kWaivers + "?omit=details", sample::kStaffId).status, 422);
  auto northwind = create("Iris Lindgren", sample::kTwoWorkspacesId, kInNorthwind);
  // The waiver exists, but in the other workspace, so Harbor's owner gets the same answer as for
  // an unknown id.
  EXPECT_EQ(api().get(kWaivers + "/" + northwind["id"].get<std::string>(), sample::kOwnerId).status, 404);
}

TEST_F(WaiversTest, TheSamplesAreForTheLatestOpenInvoices) {
  auto items = page("limit=200&offset=0")["items"];
  // Open invoices newest first: 3, 5, 10, 20 (a walk-in sale) and 40 days old; drafts and cancelled ones are skipped.
  const std::pair<const char*, const char*> expected[] = {
      {"5eed0000-0000-4000-8000-0000000f0002", "Malecon Auto Repair"},
      {"5eed0000-0000-4000-8000-0000000f0003", "Cibao Builders Group"},
      {"5eed0000-0000-4000-8000-0000000f0005", "Yaque Machinery"},
      {"5eed0000-0000-4000-8000-0000000f0006", "Walk-in customer"},
      {"5eed0000-0000-4000-8000-0000000f0004", "Yaque Machinery"},
  };
  // The sizes must match before the loop, because it uses the same index for the list and the
  // expected pairs.
  ASSERT_EQ(items.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const auto& [invoice_id, customer] = expected[i];
    EXPECT_EQ(items[i]["invoice_id"], invoice_id);
    EXPECT_EQ(items[i]["snapshot_customer_name"], customer);
    Reply invoice = api().get(std::string("/api/v1/invoices/") + invoice_id, sample::kReadOnlyId);
    ASSERT_EQ(invoice.status, 200) << invoice.body;
    // The expected number is read from the invoice itself, so the test checks that the two agree
    // without fixing the text of the number.
    EXPECT_EQ(items[i]["snapshot_invoice_number"], invoice.json()["invoice_number"]);
  }
  EXPECT_EQ(items[1]["details"]["recommendation"], "Replace remaining tires to match Hydraulic Floor Jack 3 Ton");
  EXPECT_EQ(items[0]["snapshot_customer_email"], "service@malecon-auto.example");
  // The walk-in sale has no customer e-mail to copy, so the snapshot holds null and not an empty
  // string.
  EXPECT_TRUE(items[3]["snapshot_customer_email"].is_null());
}

// The invoice id decides the snapshot number, and a number sent along with it is overwritten.
// Otherwise a client could show a waiver under an invoice it does not belong to.
TEST_F(WaiversTest, AWaiverForAnInvoiceTakesItsNumberWhateverTheBodySays) {
  auto body = new_waiver("Ana");
  body["invoice_id"] = "5eed0000-0000-4000-8000-0000000f0003";
  body["snapshot_invoice_number"] = "INV-FAKE";
  Reply reply = api().send("POST", kWaivers, sample::kStaffId, body);
  ASSERT_EQ(reply.status, 201) << reply.body;
  Reply invoice = api().get("/api/v1/invoices/5eed0000-0000-4000-8000-0000000f0003", sample::kReadOnlyId);
  EXPECT_EQ(reply.json()["invoice_id"], "5eed0000-0000-4000-8000-0000000f0003");
  EXPECT_EQ(reply.json()["snapshot_invoice_number"], invoice.json()["invoice_number"]);

  // Northwind's own invoice, named from Harbor Goods, is not Harbor's.
  body["invoice_id"] = "5eed0000-0000-4000-8000-0000000f0101";
  Reply foreign = api().send("POST", kWaivers, sample::kStaffId, body);
  // An invoice of another workspace is reported as a bad invoice_id field of this request, with a
  // 422, since the address asked for does exist.
  EXPECT_EQ(foreign.status, 422) << foreign.body;
  EXPECT_EQ(foreign.json()["details"]["field"], "invoice_id");
}

TEST_F(WaiversTest, ACreatedWaiverAwaitsItsSignature) {
  auto waiver = create("  Ana Ruiz ");
  // The samples end at 0025, so the next number is 0026. This needs the sample data to be fresh
  // when the test starts; a waiver left over from another test would shift it.
  EXPECT_EQ(waiver["waiver_number"].get<std::string>().substr(9), "0026");
  // The year in the number has to be the year of created_at as the service reports it, so the test
  // does not read its own clock.
  EXPECT_EQ(waiver["waiver_number"].get<std::string>().substr(0, 8),
            "WVR-" + waiver["created_at"].get<std::string>().substr(0, 4));
  EXPECT_EQ(waiver["status"], "pending");
  EXPECT_EQ(waiver["language"], "es");
  EXPECT_EQ(waiver["snapshot_customer_name"], "Ana Ruiz");
  EXPECT_EQ(waiver["snapshot_customer_email"], "ana@example.com");
  EXPECT_TRUE(waiver["invoice_id"].is_null());
  EXPECT_EQ(waiver["details"]["recommendation"], "Rotar llantas");
  EXPECT_EQ(waiver["created_by_name"], "Sam Staff");
  EXPECT_EQ(waiver["row_version"], 1);
  EXPECT_EQ(waiver["created_at"], waiver["updated_at"]);
  for (const char* unset : {"signer_name", "signed_at", "signature_method", "signature_image", "void_reason"})
    EXPECT_TRUE(waiver[unset].is_null()) << unset;
  // The new waiver heads the list, and its entry equals the create reply field for field, so both
  // routes must return the same shape.
  EXPECT_EQ(page("limit=1&offset=0")["items"][0], waiver);

  // Language and details are optional: leaving them out gives "en" and an empty object, not null,
  // so a reader can use details without checking for it.
  auto body = new_waiver("Ana");
  body.erase("language");
  body.erase("details");
  Reply plain = api().send("POST", kWaivers, sample::kStaffId, body);
  ASSERT_EQ(plain.status, 201) << plain.body;
  EXPECT_EQ(plain.json()["language"], "en");
  EXPECT_EQ(plain.json()["details"], nlohmann::json::object());
}

TEST_F(WaiversTest, CreateBodiesOutsideTheRulesAreRefused) {
  nlohmann::json many = nlohmann::json::object();
  // Builds field0 to field20, which makes 21 details with short texts, so their count is the one
  // thing wrong with them.
  for (int i = 0; i < 21; ++i) many["field" + std::to_string(i)] = "x";
  struct Case {
    const char* name;
    const char* field;
    nlohmann::json value;
  };
  // Each case sets one field of a valid body, and the reply must name that field. A problem inside
  // details is reported under "details" and not under the inner key. The last case adds a key
  // instead of replacing one, which shows that unknown fields are refused and that a client cannot
  // create a waiver already signed.
  const Case cases[] = {
      {"an unknown template", "template_id", "liability"},
      {"no template", "template_id", nullptr},
      {"French", "language", "fr"},
      {"a blank customer", "snapshot_customer_name", "   "},
      {"no customer", "snapshot_customer_name", nullptr},
      {"an invoice the workspace does not have", "invoice_id", "inv-0001"},
      {"an invoice id that looks like SQL", "invoice_id", "' OR 1=1 --"},
      {"details as a list", "details", nlohmann::json::array({"x"})},
      {"a detail that is a number", "details", {{"coverage", 3}}},
      {"a detail of 2,001 characters", "details", {{"coverage", std::string(2001, 'c')}}},
      {"21 details", "details", many},
      {"a field a waiver does not have", "status", "signed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto body = new_waiver("Ana");
    body[c.field] = c.value;
    Reply reply = api().send("POST", kWaivers, sample::kStaffId, body);
    EXPECT_EQ(reply.status, 422) << reply.body;
    EXPECT_EQ(reply.json()["details"]["field"], c.field);
  }
  // Still the five samples: no refused body was stored.
  EXPECT_EQ(page("limit=1&offset=0")["total"], 5);
}

// Follows one waiver through its whole life, with row_version going from 1 when created to 2 when
// signed and 3 when voided. Each accepted change sends the version it was based on.
TEST_F(WaiversTest, SignedOnScreenThenVoidedKeepsItsSignature) {
  auto waiver = create("Ana Ruiz");
  std::string image = png_data_url(660, 138);
  auto body = on_screen("  Ana Ruiz ", image);
  body["row_version"] = 1;
  Reply signed_reply = api().send("POST", path_of(waiver, "signature"), sample::kStaffId, body);
  ASSERT_EQ(signed_reply.status, 200) << signed_reply.body;
  auto signed_waiver = signed_reply.json();
  EXPECT_EQ(signed_waiver["status"], "signed");
  EXPECT_EQ(signed_waiver["signer_name"], "Ana Ruiz");
  EXPECT_EQ(signed_waiver["signature_method"], "on_screen");
  EXPECT_EQ(signed_waiver["signature_image"], image);
  EXPECT_EQ(signed_waiver["row_version"], 2);
  EXPECT_FALSE(signed_waiver["signed_at"].is_null());

  // Sent without a row_version, so the refusal comes from the waiver's status and is an
  // invalid_transition, not a concurrency_conflict.
  Reply twice = api().send("POST", path_of(waiver, "signature"), sample::kStaffId, on_screen("Ana", image));
  EXPECT_EQ(twice.status, 409);
  EXPECT_EQ(twice.json()["error"], "invalid_transition");
  EXPECT_EQ(twice.json()["message"], "This waiver is already signed.");

  Reply voided = api().send("POST", path_of(waiver, "void"), sample::kStaffId,
                            nlohmann::json{{"reason", " Wrong customer "}, {"row_version", 2}});
  ASSERT_EQ(voided.status, 200) << voided.body;
  EXPECT_EQ(voided.json()["status"], "voided");
  EXPECT_EQ(voided.json()["void_reason"], "Wrong customer");
  EXPECT_EQ(voided.json()["row_version"], 3);
  // Voiding must not wipe who signed, when and how; the four fields are compared with the reply to
  // the signature.
  for (const char* kept : {"signer_name", "signed_at", "signature_method", "signature_image"})
    EXPECT_EQ(voided.json()[kept], signed_waiver[kept]) << kept;

  // The texts differ by action: voiding a voided waiver says "Already voided.", while signing one
  // says "This waiver is already voided."
  Reply again = api().send("POST", path_of(waiver, "void"), sample::kStaffId, nlohmann::json{{"reason", "Twice"}});
  EXPECT_EQ(again.status, 409);
  EXPECT_EQ(again.json()["error"], "invalid_transition");
  EXPECT_EQ(again.json()["message"], "Already voided.");
  Reply sign_voided = api().send("POST", path_of(waiver, "signature"), sample::kStaffId, on_screen("Ana", image));
  EXPECT_EQ(sign_voided.status, 409);
  EXPECT_EQ(sign_voided.json()["message"], "This waiver is already voided.");
}

// An image sent along with a paper signature does not make the request fail; the service accepts
// it and drops the image.
TEST_F(WaiversTest, APaperSignatureKeepsNoImage) {
  auto waiver = create("Ana Ruiz");
  Reply reply = api().send("POST", path_of(waiver, "signature"), sample::kStaffId,
                           nlohmann::json{{"signer_name", "Ana Ruiz"}, {"signature_method", "paper"},
                                          {"signature_image", png_data_url(10, 10)}});
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(reply.json()["signature_method"], "paper");
  EXPECT_TRUE(reply.json()["signature_image"].is_null());
}

// All cases act on the same waiver, which works because each one must leave it pending at version
// 1. If one were accepted by mistake, the cases after it would meet a signed or voided waiver and
// fail as well.
TEST_F(WaiversTest, RefusedSignaturesAndVoidsLeaveTheWaiverPending) {
  auto waiver = create("Ana Ruiz");
  struct Case {
    const char* name;
    const char* action;
    nlohmann::json body;
    int status;
    const char* error;
    const char* message;  // nullptr: the service's own
  };
  auto stale = on_screen("Ana", png_data_url(660, 138));
  // The waiver is at version 1, so 2 does not match. The stale void below sends 3: any version
  // other than the current one counts as a conflict, not just an older one.
  stale["row_version"] = 2;
  // The image cases go from a missing image to ones that fail later: wrong address scheme, wrong
  // type, bad base64, bytes that are no PNG, a damaged header and too many bytes. At one bit a
  // pixel, 3000 by 3000 is 1,125,000 bytes, above the 1,048,576 of a mebibyte; this case relies on
  // one_bit_png not shrinking the pixels. Missing and empty images share one text, as do a missing
  // and a blank reason.
  const Case cases[] = {
      {"a stale version", "signature", stale, 409, "concurrency_conflict", nullptr},
      {"no signer", "signature", on_screen("  ", png_data_url(660, 138)), 422, "validation_error",
       "Enter the signer’s name."},
      {"on screen without an image", "signature", on_screen("Ana", nullptr), 422, "validation_error",
       "Capture the signature first."},
      {"an empty image", "signature", on_screen("Ana", ""), 422, "validation_error", "Capture the signature first."},
      {"an image on the web", "signature", on_screen("Ana", "http://example.com/sign.png"), 422, "validation_error",
       nullptr},
      {"a JPEG", "signature", on_screen("Ana", "data:image/jpeg;base64,/9j/4AAQSkZJRg=="), 422, "validation_error",
       nullptr},
      {"text that is not base64", "signature", on_screen("Ana", "data:image/png;base64,not*base64"), 422,
       "validation_error", nullptr},
      {"bytes that are no PNG", "signature",
       on_screen("Ana", "data:image/png;base64," + base64_encode(bytes_of("GIF89a...."))), 422, "validation_error",
       nullptr},
      {"a PNG whose header checksum fails", "signature", on_screen("Ana", png_with_broken_header()), 422,
       "validation_error", nullptr},
      {"an image above a mebibyte", "signature", on_screen("Ana", png_data_url(3000, 3000)), 422, "validation_error",
       nullptr},
      {"an image as a number", "signature", on_screen("Ana", 7), 422, "validation_error", nullptr},
      {"a method that does not exist", "signature", {{"signer_name", "Ana"}, {"signature_method", "pen"}}, 422,
       "validation_error", nullptr},
      {"a field a signature does not have", "signature",
       {{"signer_name", "Ana"}, {"signature_method", "paper"}, {"status", "x"}}, 422, "validation_error", nullptr},
      {"a blank reason", "void", {{"reason", "  "}}, 422, "validation_error", "Give a reason for voiding."},
      {"no reason", "void", nlohmann::json::object(), 422, "validation_error", "Give a reason for voiding."},
      {"a reason that is a number", "void", {{"reason", 5}}, 422, "validation_error", nullptr},
      {"a stale version", "void", {{"reason", "Late"}, {"row_version", 3}}, 409, "concurrency_conflict", nullptr},
  };
  for (const auto& c : cases) {
    // The action is part of the trace because "a stale version" appears once for each action.
    SCOPED_TRACE(std::string(c.action) + ": " + c.name);
    Reply reply = api().send("POST", path_of(waiver, c.action), sample::kStaffId, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json()["error"], c.error);
    // Texts are compared just where the case gives one; elsewhere the status and error code are
    // enough.
    if (c.message) {
      EXPECT_EQ(reply.json()["message"], c.message);
    }
  }
  // The version is checked along with the status, since a refused request that still wrote the row
  // would raise it.
  auto now = page("limit=1&offset=0")["items"][0];
  EXPECT_EQ(now["status"], "pending");
  EXPECT_EQ(now["row_version"], 1);
  // A pending waiver may be voided too.
  EXPECT_EQ(api().send("POST", path_of(waiver, "void"), sample::kStaffId, nlohmann::json{{"reason", "Late"}}).status, 200);
}

// Sends 16 creates at once and expects the numbers to come out as one unbroken run, without a
// duplicate or a gap.
TEST_F(WaiversTest, SimultaneousCreatesTakeDistinctNumbers) {
  constexpr int kSenders = 16;
  // Sized before the threads start, so each thread writes its own element and the vector never
  // grows under them; that is why no lock is needed.
  std::vector<std::string> numbers(kSenders);
  std::vector<std::thread> senders;
  // Minted once on the test's own thread, so the senders share a finished string that they just
  // read.
  const std::string token = minter().id_token(sample::kStaffId);
  for (int i = 0; i < kSenders; ++i)
    senders.emplace_back([&, i] {
      // Each sender has its own client and thus its own connection, so the requests can really
      // overlap. The index is captured by value because the loop goes on changing i; the rest is
      // captured by reference and outlives the threads, which are joined below.
      httplib::Client client("127.0.0.1", server().http_port());
      auto result = client.Post(kWaivers, {{"Authorization", "Bearer " + token}},
                                new_waiver("Rush " + std::to_string(i)).dump(), "application/json");
      // A failed call leaves the element empty, and the check after the join reports it on the
      // test's own thread.
      if (result && result->status == 201) numbers[i] = nlohmann::json::parse(result->body)["waiver_number"];
    });
  for (auto& sender : senders) sender.join();
  std::set<std::string> distinct;
  for (const auto& number : numbers) {
    EXPECT_FALSE(number.empty());
    distinct.insert(number.substr(9));
  }
  std::set<std::string> expected;
  // With 16 senders the run is 0026 to 0041. The fixed "00" prefix suits two-digit numbers, so
  // kSenders may not exceed 74 without changing it. Comparing whole sets finds duplicates too,
  // since a repeated number would leave the set one short.
  for (int n = 26; n < 26 + kSenders; ++n) expected.insert("00" + std::to_string(n));
  EXPECT_EQ(distinct, expected);
}

TEST_F(WaiversTest, ReadOnlyMembersAndOtherWorkspacesChangeNothing) {
  auto northwind = create("Iris Lindgren", sample::kTwoWorkspacesId, kInNorthwind);
  // Each workspace counts for itself: Northwind's first waiver is 0001 although Harbor is already
  // at 0025.
  EXPECT_EQ(northwind["waiver_number"].get<std::string>().substr(9), "0001");
  // Harbor's newest sample, which is still pending, so a signature or void would succeed if the
  // caller had the right. The copy also serves as the state to compare with at the end.
  auto harbor = page("limit=200&offset=0")["items"][0];
  struct Case {
    const char* name;
    const char* user;
    std::string path;
    nlohmann::json body;
    int status;
  };
  // The bodies are valid, so what refuses them is the caller or the address. A read-only member
  // gets 403, because the waiver is visible but may not be changed; a waiver of another workspace
  // gets 404, the same as an id that does not exist.
  const Case cases[] = {
      {"a read-only create", sample::kReadOnlyId, kWaivers, new_waiver("Rita's"), 403},
      {"a read-only signature", sample::kReadOnlyId, path_of(harbor, "signature"),
       {{"signer_name", "Rita"}, {"signature_method", "paper"}}, 403},
      {"a read-only void", sample::kReadOnlyId, path_of(harbor, "void"), {{"reason", "No"}}, 403},
      {"Northwind's waiver signed from Harbor", sample::kOwnerId, path_of(northwind, "signature"),
       {{"signer_name", "Olivia"}, {"signature_method", "paper"}}, 404},
      {"Northwind's waiver voided from Harbor", sample::kOwnerId, path_of(northwind, "void"), {{"reason", "No"}}, 404},
      {"an id that does not exist", sample::kOwnerId, kWaivers + "/nope/void", {{"reason", "No"}}, 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(api().send("POST", c.path, c.user, c.body).status, c.status);
  }
  // This user belongs to Northwind and created the waiver there, yet the header places the request
  // in Harbor. The workspace of the request decides, not the sum of the user's memberships.
  EXPECT_EQ(api().send("POST", path_of(northwind, "void"), sample::kTwoWorkspacesId, nlohmann::json{{"reason", "No"}},
                       {{"X-Tenant-ID", sample::kHarborWorkspaceId}}).status,
            404);
  EXPECT_EQ(page("limit=200&offset=0")["total"], 5);
  // Compares the whole waivers, row_version and updated_at included, so even a write that changed
  // nothing visible would be noticed on either side.
  EXPECT_EQ(page("limit=200&offset=0")["items"][0], harbor);
  auto theirs = api().get(kWaivers + "?limit=200&offset=0", sample::kTwoWorkspacesId, kInNorthwind).json();
  EXPECT_EQ(theirs["total"], 1);
  EXPECT_EQ(theirs["items"][0], northwind);
}

TEST_F(WaiversTest, TheLargeSeedHoldsTwoThousandSignedWithImages) {
  // Replaces the small seed with the large one. It must succeed before anything is read, hence the
  // ASSERT.
  ASSERT_EQ(api().control("POST", "reset", nlohmann::json{{"seed", "large"}, {"large_domains", {"waivers"}}}).status, 200);
  auto last = page("limit=200&offset=1900");
  // The five samples stay beside the large set. With 2,000 added the total is 2,005, so a page
  // from offset 1900 holds the last 105 although its limit is 200.
  EXPECT_EQ(last["total"], 5 + sample::kLargeWaiverCount);
  ASSERT_EQ(last["items"].size(), 105u);
  // The conversion to a string also demands that the image is there, since null would throw.
  std::string image = last["items"][0]["signature_image"];
  EXPECT_EQ(last["items"][0]["status"], "signed");
  // A seeded image is one the service itself takes as a signature.
  auto waiver = create("Ana Ruiz");
  EXPECT_EQ(api().send("POST", path_of(waiver, "signature"), sample::kStaffId, on_screen("Ana", image)).status, 200);
}

}  // namespace
}  // namespace qmh::service::testing
