// The product list's text search matches a text once, through its index, and
// then counts and pages only the matches: for every kind of query its total
// and its page are those of a plain scan of the searched fields. And the set
// of matches that a statement reads as one bound value.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/rowid_set.h"
#include "db/sql.h"
#include "rest/domains.h"
#include "rest/inventory/product_listing.h"
#include "rest/inventory/sample_inventory.h"

namespace qmh::service {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Ends in the id, so products with equal names and SKUs still have one fixed order and pages can
// be compared id by id.
constexpr const char* kByName = "p.name COLLATE NOCASE, p.sku, p.id";

// The expected answer: ids holds the asked page only, total counts the matches on all pages.
struct Scan {
  std::vector<std::string> ids;
  std::int64_t total = 0;
};

// The database is written only while the suite is set up. The tests then just read it through
// listed and scanned, so their order does not matter.
class ProductSearchTest : public ::testing::Test {
 protected:
  // The large seed once for the suite: 10,009 products at Harbor, one at Northwind.
  static void SetUpTestSuite() {
    db_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // SQLite functions belong to one connection, so this must be registered here before any
    // statement that calls it is prepared.
    add_rowid_set_function(*db_);
    // Schema, seed and the extra rows go in as one transaction, which spares SQLite a commit for
    // every insert; nothing is kept until the commit at the end.
    WriteTransaction transaction(*db_);
    prepare_schema(*db_);
    seed_samples(*db_, PoolSettings{}, 1790000000, LargeSeed{false, {"inventory"}});
    // Texts beyond ASCII, in a name, a brand and a serial.
    execute(*db_,
            "INSERT INTO products (id, workspace_id, sku, name, brand, created_at, updated_at) VALUES "
            "('accented', ?, 'ACC-1', 'Crème Brûlée Torch', 'Señal', '2026-01-01T00:00:00Z', '2026-01-01T00:00:00Z')",
            sample::kHarborWorkspaceId);
    // retired_at is left out, so this serial counts as a current one and its product can be found
    // by it.
    execute(*db_,
            "INSERT INTO product_serials (id, workspace_id, product_id, number, store_serial, created_at) "
            "VALUES ('accented-1', ?, 'accented', 1, 'ÅRHUS-77', '2026-01-01T00:00:00Z')",
            sample::kHarborWorkspaceId);
    transaction.commit();
  }
  static void TearDownTestSuite() { db_.reset(); }

  // Goes in through query parameters, as a web request would, so the reading of q, sort, limit and
  // offset is tested along with the search itself.
  static ProductListing listed(const std::string& workspace, const Params& params) {
    httplib::Request request;
    for (const auto& [name, value] : params) request.params.emplace(name, value);
    return list_products(*db_, workspace, request);
  }

  // Every product whose own fields, category name or current serials hold
  // the text, in the page's order; `also` adds the case's other filters.
  static Scan scanned(const std::string& workspace, const std::string& text, const std::string& also,
                      const std::string& order, std::int64_t limit, std::int64_t offset) {
    std::string where = " WHERE p.workspace_id = :workspace";
    // An empty text adds no condition, so the scan yields the whole list. EXISTS, unlike a join,
    // keeps a product with several matching serials to a single row, which the count depends on.
    if (!text.empty())
      where += " AND (p.name LIKE :q ESCAPE '\\' OR p.sku LIKE :q ESCAPE '\\' OR p.upc LIKE :q ESCAPE '\\' OR "
               "p.model_number LIKE :q ESCAPE '\\' OR p.vendor_serial_number LIKE :q ESCAPE '\\' OR "
               "p.brand LIKE :q ESCAPE '\\' OR c.name LIKE :q ESCAPE '\\' OR EXISTS (SELECT 1 FROM product_serials s "
               "WHERE s.product_id = p.id AND s.retired_at IS NULL AND s.store_serial LIKE :q ESCAPE '\\'))";
    // LEFT JOIN keeps products that have no category or no stock row at the main store. A missing
    // stock row reads as NULL, which the low-stock case turns into 0 with IFNULL.
    SQLite::Statement rows(*db_, "SELECT p.id FROM products p LEFT JOIN categories c ON c.id = p.category_id "
                                 "LEFT JOIN product_stock here ON here.product_id = p.id AND here.location_id = :main" +
                                     where + also + " ORDER BY " + order);
    rows.bind(":workspace", workspace);
    rows.bind(":main", sample::kHarborMainStoreId);
    // The name :q stands in the SQL only when there is a text, and binding a name the statement
    // lacks throws. One bind serves all eight places where it is used.
    if (!text.empty()) rows.bind(":q", contains_pattern(text));
    Scan scan;
    // Steps through every match to get the full total but keeps only the page's window. With
    // offset 25 and limit 25 it keeps the matches numbered 25 to 49, counted from 0.
    for (; rows.executeStep(); ++scan.total)
      if (scan.total >= offset && scan.total < offset + limit) scan.ids.push_back(rows.getColumn(0).getString());
    return scan;
  }

  // Takes the lowest current serial, so each run searches for the same one. The accented serial
  // added above is passed over because it has a case of its own.
  static std::string serial_of_a_harbor_product() {
    SQLite::Statement row(*db_, "SELECT store_serial FROM product_serials WHERE workspace_id = ? AND retired_at IS NULL "
                                "AND id <> 'accented-1' ORDER BY store_serial LIMIT 1");
    row.bind(1, sample::kHarborWorkspaceId);
    row.executeStep();
    return row.getColumn(0).getString();
  }

  static std::unique_ptr<SQLite::Database> db_;
};

std::unique_ptr<SQLite::Database> ProductSearchTest::db_;

TEST_F(ProductSearchTest, FindsWhatAPlainScanFindsForEveryKindOfQuery) {
  const std::string harbor = sample::kHarborWorkspaceId;
  const std::string main = sample::kHarborMainStoreId;
  const std::string category = sample::kPowerToolsCategoryId;
  const std::string serial = serial_of_a_harbor_product();
  struct Case {
    const char* name;
    std::string text;
    Params also;  // besides q, limit and offset
    // The filter of `also` written again as SQL for the scan. The two must say the same, and so
    // must `order` and any sort parameter, or the case compares different lists.
    std::string also_sql = "";
    std::string order = kByName;
    std::int64_t limit = 50, offset = 0;
    std::string workspace = sample::kHarborWorkspaceId;
  };
  // The stock cases spell out the filters' meaning. Low stock at a location is a quantity above 0
  // and no higher than the reorder point, with a missing row counted as 0. Out of stock without a
  // location looks at units_total over all stores.
  const Case cases[] = {
      {"one letter, nearly every product", "a", {}},
      {"one letter in upper case", "A", {}},
      {"two letters", "va", {}},
      {"two letters in mixed case", "vA", {}},
      {"a word", "Valve", {}},
      {"a word in lower case", "valve", {}},
      {"an exact SKU", "BULK-04711", {}},
      {"an exact SKU in lower case", "bulk-04711", {}},
      {"a SKU's start, ten", "BULK-0471", {}},
      {"a SKU's start, a hundred", "BULK-047", {}},
      {"a SKU's start, a thousand", "BULK-00", {}},
      {"a SKU's start, nearly every product", "BULK-0", {}},
      {"a category's name", "Power t", {}},
      {"a serial", serial, {}},
      {"a part of a serial", serial.substr(serial.size() - 3), {}},
      {"one accented letter", "è", {}},
      {"one letter beyond ASCII in a brand", "ñ", {}},
      {"two letters, one beyond ASCII", "ña", {}},
      {"an accented word", "Brûlée", {}},
      {"an accented serial", "ÅRHUS", {}},
      {"a wildcard of LIKE is a character", "_", {}},
      {"a percent sign is a character", "100%", {}},
      {"no match", "zq", {}},
      {"no text: the whole list", "", {}},
      {"the last page of one letter", "a", {}, "", kByName, 50, 9580},
      {"a page past the end", "Valve", {}, "", kByName, 50, 5000},
      {"a word by price, second page", "Valve", {{"sort", "price_desc"}}, "",
       "p.price_cents DESC, p.name COLLATE NOCASE, p.sku, p.id", 25, 25},
      {"one letter in a category", "a", {{"category_id", category}}, " AND p.category_id = '" + category + "'"},
      {"two letters low at Main", "va", {{"stock", "low_stock"}, {"location_id", main}},
       " AND IFNULL(here.quantity, 0) > 0 AND IFNULL(here.quantity, 0) <= p.reorder_point"},
      {"a SKU's start, out of stock overall", "BULK-047", {{"stock", "out_of_stock"}}, " AND p.units_total <= 0"},
      {"a word of the other workspace's product, in Harbor", "Oak Frame", {}},
      {"a word, in the other workspace", "Oak Frame", {}, "", kByName, 50, 0, sample::kNorthwindWorkspaceId},
      {"one letter, in the other workspace", "o", {}, "", kByName, 50, 0, sample::kNorthwindWorkspaceId},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Params params = c.also;
    // An empty text sends no q at all, matching the scan, which then has no text condition either.
    if (!c.text.empty()) params.emplace_back("q", c.text);
    // Limit and offset are sent in every case, so both sides cut the same window and the listing's
    // default page plays no part.
    params.emplace_back("limit", std::to_string(c.limit));
    params.emplace_back("offset", std::to_string(c.offset));
    auto listing = listed(c.workspace, params);
    auto scan = scanned(c.workspace, c.text, c.also_sql, c.order, c.limit, c.offset);
    EXPECT_EQ(listing.total, scan.total);
    // Compares the order as well as the members, so a wrong sort fails even when the right
    // products are on the page.
    EXPECT_EQ(listing.ids, scan.ids);
  }
  // The cases match from one product to nearly all, so the matches both lead and are tested row by row.
  EXPECT_EQ(listed(harbor, {{"q", "BULK-04711"}}).total, 1);
  // Totals written out as numbers catch what the comparison cannot: a listing and a scan that
  // agree because both are wrong, for example both empty.
  EXPECT_EQ(listed(harbor, {{"q", "Valve"}}).total, 1250);
  EXPECT_EQ(listed(harbor, {{"q", "BULK-0"}}).total, 9999);
  EXPECT_EQ(listed(harbor, {{"q", "è"}}).total, 1);
  EXPECT_EQ(listed(harbor, {{"q", "ÅRHUS"}}).total, 1);
  EXPECT_EQ(listed(harbor, {{"q", serial}}).total, 1);
}

TEST(RowidSet, HoldsItsRowidsOnly) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  add_rowid_set_function(db);
  // The rowid is pasted into the SQL as text so that a case can pass the literal NULL, while the
  // set is bound as one value. A NULL answer reads as 0 through getInt and so counts as not held.
  auto holds = [&db](const RowidSet& set, const std::string& rowid) {
    SQLite::Statement row(db, "SELECT in_rowid_set(" + rowid + ", :set)");
    set.bind_set(row, ":set");
    row.executeStep();
    return row.getColumn(0).getInt() == 1;
  };
  // Out of order, with 42 twice, one negative number and one past 32 bits. The list comes out
  // sorted with each rowid once: six go in, five come out.
  const RowidSet unsorted({42, -7, 9000000000, 3, 42, 1});
  EXPECT_EQ(unsorted.list(), "[-7,1,3,42,9000000000]");
  struct Case {
    const char* rowid;
    bool held;
  };
  // The rowids not held sit right beside those that are: -8 below the lowest, 0 and 2 in the gaps,
  // 43 just after 42, and 9000000001 above the highest.
  const Case cases[] = {
      {"-7", true},  {"1", true},   {"3", true},   {"42", true}, {"9000000000", true}, {"-8", false},
      {"0", false},  {"2", false},  {"43", false}, {"9000000001", false}, {"NULL", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rowid);
    EXPECT_EQ(holds(unsorted, c.rowid), c.held);
  }
  // The smallest sets, none and one, where a search has no neighbours to compare.
  EXPECT_FALSE(holds(RowidSet({}), "1"));
  EXPECT_TRUE(holds(RowidSet({5}), "5"));
  // Anything but a set's bytes holds nothing.
  SQLite::Statement text(db, "SELECT in_rowid_set(1, 'abcdefgh')");
  // Eight characters are as many bytes as one 64-bit rowid, so length alone would not tell this
  // text from a set; its type is text, not blob.
  text.executeStep();
  EXPECT_EQ(text.getColumn(0).getInt(), 0);
}

}  // namespace
}  // namespace qmh::service
