// The older returns page's shape (classic mode): an invoice looked up by
// number or id with its returned units, an older return and an exchange,
// the recent returns in their envelope, and the older invoice reading the
// stored returns in its flags and its return history.
#include <algorithm>
#include <map>

#include "rest/inventory/sample_inventory.h"
#include "support/classic_shape.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

const std::string kReturns = "/api/v1/returns";
// Harbor Main Store: 3 multimeters, sent.
const std::string kMultimeterInvoice = "5eed0000-0000-4000-8000-0000000f0002";
// The unit sold on kMultimeterInvoice. Its id is also the key under which the lookup reports
// returned units.
const std::string kMultimeter = "5eed0000-0000-4000-8000-00000000d006";
// The replacement in the exchanges. The requests name it by id alone, so its price in the answers
// comes from the service.
const std::string kGloves = "5eed0000-0000-4000-8000-00000000d005";

class ClassicReturnsTest : public StandInTest {
 protected:
  // The base fixture sets up first, then the classic switch is asked for, so each test below
  // starts in classic mode.
  void SetUp() override {
    StandInTest::SetUp();
    ask_classic(true);
  }

  // The reference goes into the URL as it is, so it must already be URL-safe. An unknown reference
  // also answers 200, with a null invoice, so callers check the invoice and not the status. The
  // check is EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
  // value.
  static nlohmann::json lookup(const std::string& reference) {
    Reply reply = api().get(kReturns + "/lookup?ref=" + reference, sample::kReadOnlyId);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json();
  }

  // Writes as staff and expects 201. A refusal is recorded as a failure but does not stop the
  // test, so the refusal's body is returned and the caller's own checks run on it.
  static nlohmann::json post(const std::string& path, const nlohmann::json& body) {
    Reply reply = api().send("POST", path, sample::kStaffId, body);
    EXPECT_EQ(reply.status, 201) << reply.body;
    return reply.json();
  }

  // Fills the older page's body from an invoice as lookup() returned it, taking the first line
  // only. The invoice must be a real one with a line: reading a missing key of a const json value
  // is undefined behaviour. Only the quantity varies between callers.
  static nlohmann::json older_return(const nlohmann::json& invoice, std::int64_t quantity) {
    const auto& line = invoice["line_items"][0];
    return {{"invoice_id", invoice["id"]},
            {"invoice_number", invoice["invoice_number"]},
            {"invoice_date", invoice["invoice_date"]},
            {"customer", invoice["customer"]},
            {"line_item",
             {{"product_id", line["product_id"]},
              {"product_name", line["product_name"]},
              {"serial_numbers", line["serial_numbers"]},
              {"purchased_quantity", line["quantity"]},
              {"return_quantity", quantity},
              {"unit_price", line["unit_price"]}}},
            {"merchandise_status", "pending-inspection"},
            {"return_reason", "Wrong size"},
            {"condition_notes", "Box opened"},
            {"internal_notes", "Check the leads"}};
  }
};

TEST_F(ClassicReturnsTest, LooksAnInvoiceUpByNumberOrIdWithItsReturnedUnits) {
  auto by_id = lookup(kMultimeterInvoice);
  ASSERT_TRUE(by_id["invoice"].is_object()) << by_id.dump();
  EXPECT_EQ(by_id["invoice"]["customer"]["name"], "Malecon Auto Repair");
  EXPECT_EQ(by_id["invoice"]["line_items"][0]["product_id"], kMultimeter);
  // Before any return this is an empty object, neither null nor an array, so a page can index it
  // by product id.
  EXPECT_EQ(by_id["returned_quantities"], nlohmann::json::object());

  // Returning 2 of the 3 units is what the second lookup must show as 2 under the product's id.
  post(kReturns, older_return(by_id["invoice"], 2));
  auto by_number = lookup(by_id["invoice"]["invoice_number"]);
  EXPECT_EQ(by_number["invoice"]["id"], kMultimeterInvoice);
  EXPECT_EQ(by_number["returned_quantities"][kMultimeter], 2);

  // A number that matches no invoice is an ordinary answer with a null invoice, while a blank
  // reference (%20 is one space) is refused with 422.
  auto nothing = lookup("INV-1999-0000");
  EXPECT_TRUE(nothing["invoice"].is_null());
  EXPECT_EQ(api().get(kReturns + "/lookup?ref=%20", sample::kReadOnlyId).status, 422);
}

TEST_F(ClassicReturnsTest, AnOlderReturnAndExchangeAnswerTheOlderRecordListedInTheirEnvelope) {
  auto invoice = lookup(kMultimeterInvoice)["invoice"];
  auto record = post(kReturns, older_return(invoice, 1));
  EXPECT_EQ(record["action_type"], "return");
  EXPECT_EQ(record["merchandise_status"], "pending-inspection");
  EXPECT_EQ(record["line_item"]["return_quantity"], 1);
  EXPECT_EQ(record["customer"]["name"], "Malecon Auto Repair");
  EXPECT_EQ(record["internal_notes"], "Check the leads");
  // A plain return still carries the exchange_item key, set to null.
  EXPECT_TRUE(record["exchange_item"].is_null());

  auto exchange = post(kReturns + "/exchange", {{"invoice_id", kMultimeterInvoice},
                                                {"invoice_number", invoice["invoice_number"]},
                                                {"returned_product_id", kMultimeter},
                                                {"return_quantity", 1},
                                                {"replacement_product_id", kGloves},
                                                {"replacement_quantity", 2},
                                                {"return_reason", "Wanted gloves"},
                                                {"condition_notes", ""},
                                                {"internal_notes", ""}});
  EXPECT_EQ(exchange["action_type"], "exchange");
  // The exchange body sends no merchandise_status, so "received" is the service's own choice. The
  // return above got back the "pending-inspection" it had sent.
  EXPECT_EQ(exchange["merchandise_status"], "received");
  EXPECT_EQ(exchange["exchange_item"]["product_id"], kGloves);
  EXPECT_EQ(exchange["exchange_item"]["exchange_quantity"], 2);
  // The request holds no price. 18.75 is exact in binary (18 + 3/4), so comparing for equality is
  // sound here.
  EXPECT_EQ(exchange["exchange_item"]["unit_price"], 18.75);

  // Newest first: the exchange was stored last and comes at 0, the return before it at 1.
  auto recent = api().get(kReturns + "?limit=2", sample::kReadOnlyId).json();
  ASSERT_EQ(recent["returns"].size(), 2u);
  EXPECT_EQ(recent["returns"][0]["id"], exchange["id"]);
  EXPECT_EQ(recent["returns"][1]["id"], record["id"]);

  // The third unit is the last one: one more is refused with the units left.
  auto over = api().send("POST", kReturns, sample::kStaffId, older_return(invoice, 2));
  // Of 3 units sold, 1 was returned and 1 exchanged, which leaves 1, so asking for 2 is refused.
  // The 2 gloves handed out do not count against the invoice's units.
  EXPECT_EQ(over.status, 422) << over.body;
}

TEST_F(ClassicReturnsTest, TheOlderInvoiceReadsItsStoredReturns) {
  const std::string invoice_path = "/api/v1/invoices/" + kMultimeterInvoice;
  // Read before anything is stored, so the flags checked later can only come from the two posts in
  // between.
  auto before = api().get(invoice_path, sample::kReadOnlyId).json();
  EXPECT_EQ(before["has_returns"], false);
  EXPECT_EQ(before["return_exchange_count"], 0);
  // With no returns the history is an empty array, not null and not a 404.
  EXPECT_EQ(api().get(invoice_path + "/returns", sample::kReadOnlyId).json(), nlohmann::json::array());

  auto invoice = lookup(kMultimeterInvoice)["invoice"];
  auto record = post(kReturns, older_return(invoice, 1));
  post(kReturns + "/exchange", {{"invoice_id", kMultimeterInvoice},
                                {"invoice_number", invoice["invoice_number"]},
                                {"returned_product_id", kMultimeter},
                                {"return_quantity", 1},
                                {"replacement_product_id", kGloves},
                                {"replacement_quantity", 1},
                                {"return_reason", ""},
                                {"condition_notes", ""},
                                {"internal_notes", ""}});

  auto after = api().get(invoice_path, sample::kReadOnlyId).json();
  EXPECT_EQ(after["has_returns"], true);
  EXPECT_EQ(after["has_exchanges"], true);
  // The return and the exchange share one count: 1 + 1 = 2.
  EXPECT_EQ(after["return_exchange_count"], 2);
  auto history = api().get(invoice_path + "/returns", sample::kReadOnlyId).json();
  ASSERT_EQ(history.size(), 2u);
  // The history also runs newest first, so the return stored first is at index 1.
  EXPECT_EQ(history[1]["return_number"], record["return_number"]);
  EXPECT_EQ(history[0]["action_type"], "exchange");

  // The list counts each invoice's own returns, the sample returns of the other stores' invoices too.
  std::map<std::string, std::int64_t> counts;
  auto listed = api().get("/api/v1/invoices?limit=100", sample::kReadOnlyId).json();
  for (const auto& row : listed["invoices"]) counts[row["id"].get<std::string>()] = row["return_exchange_count"];
  EXPECT_EQ(counts[kMultimeterInvoice], 2);
  // The multimeter invoice accounts for one of the positive counts. More than 1 therefore needs at
  // least one other invoice with returns of its own.
  EXPECT_GT(std::count_if(counts.begin(), counts.end(), [](const auto& entry) { return entry.second > 0; }), 1);
}

}  // namespace
}  // namespace qmh::service::testing
