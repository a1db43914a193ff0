/*
 * Builds the statistics answer for a range of days from records already in memory. periods_of
 * validates the range and derives the equally long one just before it; overview then gathers both
 * with period_sales, and the category, market and inventory steps read what was gathered. Products
 * and invoices are referred to by pointer into the Records passed in, so those must stay in place
 * until the answer is built. Money stays in whole cents until dollars_text writes it.
 */
#include "rest/insights/statistics_overview.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <unordered_map>

#include "rest/api_error.h"
#include "rest/money.h"

namespace qmh::service::statistics {
namespace {

constexpr std::size_t kMaxMarkets = 50;
constexpr std::size_t kMaxRiskItems = 10;
// More SKUs are named than items described: both lists take the front of the same sorted order,
// this one up to 200 and the detailed one up to 10.
constexpr std::size_t kMaxAttentionSkus = 200;
// Below this many days of cover a selling product is in high demand.
constexpr std::int64_t kHighDemandTenths = 140;

using std::chrono::sys_days;

// The pattern settles the shape, so the number conversions below see digits alone.
std::optional<sys_days> day_of(const std::string& text) {
  static const std::regex kDay(R"(^(\d{4})-(\d{2})-(\d{2})$)");
  std::smatch parts;
  if (!std::regex_match(text, parts, kDay)) return std::nullopt;
  std::chrono::year_month_day day{std::chrono::year(std::stoi(parts[1])), std::chrono::month(std::stoul(parts[2])),
                                  std::chrono::day(std::stoul(parts[3]))};
  // Rejects days the calendar lacks; without this, 2023-02-30 would convert to March 2.
  if (!day.ok()) return std::nullopt;
  return sys_days(day);
}

// Pads month and day to two digits because period_sales compares days as text: unpadded,
// "2024-3-1" would sort after "2024-12-1".
std::string text_of(sys_days day) {
  std::chrono::year_month_day date(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

nlohmann::json text_or_null(const std::optional<std::string>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// A product's category: its id, else its category's name, else none.
std::optional<std::string> category_key(const Product* product) {
  // An unknown product and a product without a category both end up under the empty key, listed as
  // "Uncategorized".
  if (!product) return std::nullopt;
  if (product->category_id) return product->category_id;
  if (product->category_name && !product->category_name->empty()) return product->category_name;
  return std::nullopt;
}

// Text of nothing but whitespace becomes empty, which add_markets treats as no city or no state.
std::string trimmed(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// One counted invoice and the revenue it brings, which under a category filter is just the part
// from its matching lines.
struct Sale {
  const Invoice* invoice;
  std::int64_t revenue_cents;
};

// What one period sold. Under a category filter `sales` and `units` hold what passes it, while
// `by_category` still covers every line of the period.
struct PeriodSales {
  std::vector<Sale> sales;
  std::unordered_map<const Product*, std::int64_t> units;
  // Line subtotals by category key, in order of first appearance.
  std::vector<std::pair<std::optional<std::string>, std::int64_t>> by_category;
};

// Resolves an invoice line's product, whether the line holds an id or a SKU. It keeps pointers
// into the given vector, which must outlive it and not be resized. When two products share a key,
// the later one wins.
class Catalogue {
 public:
  explicit Catalogue(const std::vector<Product>& products) {
    for (const auto& product : products) {
      by_key_[product.sku] = &product;
      by_key_[product.id] = &product;
    }
  }
  // Gives nullptr both for a line that names no product and for a key no product has.
  const Product* find(const std::optional<std::string>& key) const {
    if (!key) return nullptr;
    auto found = by_key_.find(*key);
    return found == by_key_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::string, const Product*> by_key_;
};

// Searches in sequence so that categories keep the order they first appeared in, which later
// decides ties in revenue. The empty key is a category like the others.
void add_to_category(PeriodSales& sales, const std::optional<std::string>& key, std::int64_t cents) {
  for (auto& [known, sum] : sales.by_category)
    if (known == key) {
      sum += cents;
      return;
    }
  sales.by_category.emplace_back(key, cents);
}

// Gathers the sales of one period, both end days included. The filter changes how revenue is
// measured: whole invoices without one, line subtotals with one.
PeriodSales period_sales(const Records& records, const Catalogue& catalogue, const std::string& from,
                         const std::string& to, const std::optional<std::string>& category_id) {
  PeriodSales result;
  for (const auto& invoice : records.invoices) {
    // Comparing as text is right as long as the days are written YYYY-MM-DD, where text order is
    // date order.
    if (invoice.invoice_date < from || invoice.invoice_date > to) continue;
    std::int64_t in_filter_cents = 0;
    std::size_t in_filter_lines = 0;
    for (const auto& line : invoice.lines) {
      const Product* product = catalogue.find(line.product_id);
      auto key = category_key(product);
      // Comes before the filter is applied, so the category breakdown shows the other categories
      // even when one is selected.
      add_to_category(result, key, line.subtotal_cents);
      // The filter is held against the category key, so a product that has no category id can be
      // matched by its category name.
      bool inside = !category_id || (product && key == category_id);
      if (!inside) continue;
      ++in_filter_lines;
      in_filter_cents += line.subtotal_cents;
      // Lines of unknown products add revenue but no units.
      if (product) result.units[product] += line.quantity;
    }
    // Unfiltered revenue is the invoice total without tax, never below zero: 10800 cents with 800
    // of tax counts as 10000. Filtered, an invoice with no matching line is left out, so it is not
    // counted as a transaction either.
    if (!category_id)
      result.sales.push_back({&invoice, std::max<std::int64_t>(invoice.total_cents - invoice.tax_cents, 0)});
    else if (in_filter_lines > 0)
      result.sales.push_back({&invoice, in_filter_cents});
  }
  return result;
}

std::int64_t revenue_of(const PeriodSales& sales) {
  std::int64_t sum = 0;
  for (const auto& sale : sales.sales) sum += sale.revenue_cents;
  return sum;
}

std::int64_t units_of(const PeriodSales& sales) {
  std::int64_t sum = 0;
  for (const auto& [product, units] : sales.units) sum += units;
  return sum;
}

// Joins the two periods by category key. A category sold in just one of them still gets a row,
// with zero for the other.
nlohmann::json categories_of(const PeriodSales& current, const PeriodSales& previous,
                             const std::map<std::string, std::string>& names) {
  struct Row {
    std::optional<std::string> key;
    std::int64_t revenue = 0;
    std::int64_t previous = 0;
  };
  std::vector<Row> rows;
  for (const auto& [key, cents] : current.by_category) rows.push_back({key, cents, 0});
  for (const auto& [key, cents] : previous.by_category) {
    auto known = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.key == key; });
    if (known == rows.end())
      rows.push_back({key, 0, cents});
    else
      known->previous = cents;
  }
  // Stable, so equal revenues keep their order: current categories by first appearance, then those
  // found only in the previous period.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.revenue > b.revenue; });
  nlohmann::json list = nlohmann::json::array();
  for (const auto& row : rows) {
    std::string name = "Uncategorized";
    if (row.key) {
      // A key without a known name is shown as it is, which suits keys that are category names
      // already.
      auto found = names.find(*row.key);
      name = found == names.end() ? *row.key : found->second;
    }
    list.push_back({{"category_id", text_or_null(row.key)},
                    {"name", name},
                    {"revenue", dollars_text(row.revenue)},
                    {"previous_revenue", dollars_text(row.previous)}});
  }
  return list;
}

// The customer of a sale: by id, else the later customer of that name or company.
class CustomerFinder {
 public:
  explicit CustomerFinder(const std::vector<Customer>& customers) {
    for (const auto& customer : customers) {
      by_id_[customer.id] = &customer;
      by_name_[customer.name] = &customer;
      if (!customer.company.empty()) by_name_[customer.company] = &customer;
    }
  }
  // An id that matches no customer is not the end: the search goes on by the name on the invoice.
  const Customer* find(const Invoice& invoice) const {
    if (invoice.customer_id) {
      auto found = by_id_.find(*invoice.customer_id);
      if (found != by_id_.end()) return found->second;
    }
    auto found = by_name_.find(invoice.customer_name);
    return found == by_name_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::string, const Customer*> by_id_;
  std::unordered_map<std::string, const Customer*> by_name_;
};

// Groups the current period's sales by the customer's city and state, largest revenue first. Sales
// that cannot be placed are summed apart, so they are missing from the list but not from the
// answer.
void add_markets(nlohmann::json& answer, const PeriodSales& current, const Records& records) {
  struct Market {
    std::string city;
    std::optional<std::string> state;
    std::set<std::string> customers;
    std::int64_t transactions = 0;
    std::int64_t revenue = 0;
  };
  CustomerFinder finder(records.customers);
  std::vector<Market> markets;
  // Maps to positions rather than pointers, since `markets` may move its elements as it grows.
  std::unordered_map<std::string, std::size_t> index;
  std::int64_t unassigned_cents = 0;
  std::int64_t unassigned_count = 0;
  for (const auto& sale : current.sales) {
    const Customer* customer = finder.find(*sale.invoice);
    std::string city = customer ? trimmed(customer->city) : "";
    // Covers both an unknown customer and one with a blank city. It also guarantees that
    // `customer` is not null below.
    if (city.empty()) {
      unassigned_cents += sale.revenue_cents;
      ++unassigned_count;
      continue;
    }
    std::string state = trimmed(customer->state);
    // The state is part of the key, so cities of the same name in two states stay separate
    // markets.
    std::string key = city + "|" + state;
    auto [at, added] = index.try_emplace(key, markets.size());
    if (added) markets.push_back({city, state.empty() ? std::nullopt : std::optional(state), {}, 0, 0});
    Market& market = markets[at->second];
    // A set of ids, so a customer with three invoices counts as one customer and three
    // transactions.
    market.customers.insert(customer->id);
    ++market.transactions;
    market.revenue += sale.revenue_cents;
  }
  std::stable_sort(markets.begin(), markets.end(), [](const Market& a, const Market& b) { return a.revenue > b.revenue; });
  nlohmann::json list = nlohmann::json::array();
  for (std::size_t i = 0; i < markets.size() && i < kMaxMarkets; ++i)
    list.push_back({{"city", markets[i].city},
                    {"state", text_or_null(markets[i].state)},
                    {"customers", markets[i].customers.size()},
                    {"transactions", markets[i].transactions},
                    {"revenue", dollars_text(markets[i].revenue)}});
  answer["markets"] = std::move(list);
  answer["unassigned_market_revenue"] = dollars_text(unassigned_cents);
  answer["unassigned_market_transactions"] = unassigned_count;
}

// The numbers are the order of urgency by which add_inventory sorts, so reordering them changes
// which items are listed first.
enum class Risk { low_stock = 0, high_demand = 1, slow_moving = 2, healthy = 3 };

const char* wire_of(Risk risk) {
  switch (risk) {
    case Risk::low_stock: return "low_stock";
    case Risk::high_demand: return "high_demand";
    case Risk::slow_moving: return "slow_moving";
    default: return "healthy";
  }
}

// A product as judged for the period. `cover_tenths` is the days the stock would last at the
// period's pace, in tenths of a day, and is empty when nothing was sold.
struct RiskItem {
  const Product* product;
  std::optional<std::string> category_key;
  std::int64_t units_sold;
  std::optional<std::int64_t> cover_tenths;
  std::int64_t stock_value_cents;
  Risk status;
};

// The first matching rule wins, so a product at its reorder point is low on stock however fast it
// sells. For example, quantity 5 with reorder point 5 is low_stock; with reorder point 2 and a
// cover of 139 tenths it is high_demand, and at 140 it is healthy.
Risk risk_of(const Product& product, std::int64_t units_sold, const std::optional<std::int64_t>& cover_tenths) {
  if (product.quantity <= product.reorder_point || product.quantity <= 0) return Risk::low_stock;
  if (cover_tenths && *cover_tenths < kHighDemandTenths) return Risk::high_demand;
  if (units_sold == 0) return Risk::slow_moving;
  return Risk::healthy;
}

// Writes 214 as "21.4". Needs a value of zero or more, which holds because cover is computed from
// stock clamped at zero.
std::string tenths_text(std::int64_t tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Judges each product in the filter by its stock and the current period's units, then counts the
// statuses and lists what needs attention. The counts cover all the judged products, the lists
// just the front of the sorted order.
void add_inventory(nlohmann::json& answer, const Range& range, const Periods& periods, const PeriodSales& current,
                   const Records& records, const std::map<std::string, std::string>& names) {
  std::vector<RiskItem> items;
  for (const auto& product : records.products) {
    auto key = category_key(&product);
    if (range.category_id && key != range.category_id) continue;
    // Looked up by address, so `current` must have been built from this same product vector;
    // copies would all appear unsold.
    auto sold = current.units.find(&product);
    std::int64_t units = sold == current.units.end() ? 0 : sold->second;
    // Left empty without sales, which also avoids dividing by zero. With 5 in stock, 7 sold and 30
    // days, (3000 + 7) / 14 gives 214, that is 21.4 days.
    std::optional<std::int64_t> cover;
    // Half up to one decimal, exactly: quantity × days ÷ units.
    if (units > 0) cover = (20 * std::max<std::int64_t>(product.quantity, 0) * periods.days + units) / (2 * units);
    // Stock is valued at cost, or at the selling price when no cost is known, and negative stock
    // is worth nothing.
    std::int64_t unit_value = product.cost_cents.value_or(product.price_cents);
    items.push_back({&product, key, units, cover, unit_value * std::max<std::int64_t>(product.quantity, 0),
                     risk_of(product, units, cover)});
  }
  std::int64_t on_hand = 0, low = 0, high = 0, slow = 0, slow_value = 0;
  // Points into `items`, which must not grow from here on.
  std::vector<const RiskItem*> attention;
  for (const auto& item : items) {
    on_hand += std::max<std::int64_t>(item.product->quantity, 0);
    if (item.status == Risk::low_stock) ++low;
    if (item.status == Risk::high_demand) ++high;
    if (item.status == Risk::slow_moving) {
      ++slow;
      slow_value += item.stock_value_cents;
    }
    if (item.status != Risk::healthy) attention.push_back(&item);
  }
  // Most urgent status first; low stock then goes by smallest quantity, and remaining ties by
  // shortest cover, then by largest stock value. Slow-moving products have no cover, so among them
  // the value alone decides.
  std::stable_sort(attention.begin(), attention.end(), [](const RiskItem* a, const RiskItem* b) {
    if (a->status != b->status) return a->status < b->status;
    if (a->status == Risk::low_stock && a->product->quantity != b->product->quantity)
      return a->product->quantity < b->product->quantity;
    // A missing cover counts as zero, which puts unsold low-stock products ahead of selling ones
    // with the same quantity.
    auto a_cover = a->cover_tenths.value_or(0), b_cover = b->cover_tenths.value_or(0);
    if (a_cover != b_cover) return a_cover < b_cover;
    return a->stock_value_cents > b->stock_value_cents;
  });
  nlohmann::json listed = nlohmann::json::array();
  nlohmann::json skus = nlohmann::json::array();
  for (std::size_t i = 0; i < attention.size() && i < kMaxAttentionSkus; ++i) {
    const RiskItem& item = *attention[i];
    skus.push_back(item.product->sku);
    // Past the detailed items the loop goes on only to collect SKUs.
    if (i >= kMaxRiskItems) continue;
    std::optional<std::string> category_name;
    if (item.category_key) {
      auto found = names.find(*item.category_key);
      category_name = found == names.end() ? *item.category_key : found->second;
    }
    listed.push_back({{"product_id", item.product->id},
                      {"sku", item.product->sku},
                      {"name", item.product->name},
                      {"category_id", text_or_null(item.category_key)},
                      {"category_name", text_or_null(category_name)},
                      {"quantity", item.product->quantity},
                      {"reorder_point", item.product->reorder_point},
                      {"units_sold", item.units_sold},
                      {"days_of_cover", item.cover_tenths ? nlohmann::json(tenths_text(*item.cover_tenths)) : nlohmann::json(nullptr)},
                      {"stock_value", dollars_text(item.stock_value_cents)},
                      {"status", wire_of(item.status)}});
  }
  answer["inventory"] = {{"total_products", items.size()},
                         {"units_on_hand", on_hand},
                         {"low_stock", low},
                         {"high_demand", high},
                         {"slow_moving", slow},
                         {"slow_moving_value", dollars_text(slow_value)},
                         {"items", std::move(listed)},
                         {"attention_skus", std::move(skus)}};
}

}  // namespace

// Validates both days and returns the period to compare with, throwing an error that names the
// field at fault.
Periods periods_of(const std::string& from, const std::string& to) {
  auto first = day_of(from);
  if (!first) throw ApiError::invalid_field("start_date", "must be a day written YYYY-MM-DD.");
  auto last = day_of(to);
  if (!last) throw ApiError::invalid_field("end_date", "must be a day written YYYY-MM-DD.");
  if (*last < *first) throw ApiError::invalid_field("end_date", "must not be before start_date.");
  // Both end days count, so a range of a single day has length 1 and the divisions and shifts
  // built on it stay meaningful.
  std::int64_t days = (*last - *first).count() + 1;
  // The previous period ends the day before this one starts: for 2024-03-01 to 2024-03-07, 7 days,
  // it runs from 2024-02-23 to 2024-02-29.
  sys_days previous_to = *first - std::chrono::days(1);
  return {text_of(previous_to - std::chrono::days(days - 1)), text_of(previous_to), days};
}

// Expects `periods` to come from periods_of for the same range, as the days are not checked again
// here. The catalogue is shared by both periods, so a product is resolved the same way in each.
nlohmann::json overview(const Range& range, const Periods& periods, const Records& records) {
  Catalogue catalogue(records.products);
  // Category names are taken from the products themselves; if products disagree on the name for
  // one id, the last one is used.
  std::map<std::string, std::string> names;
  for (const auto& product : records.products)
    if (product.category_id && product.category_name) names[*product.category_id] = *product.category_name;
  auto current = period_sales(records, catalogue, range.from, range.to, range.category_id);
  auto previous = period_sales(records, catalogue, periods.previous_from, periods.previous_to, range.category_id);
  nlohmann::json answer = {{"start_date", range.from},
                           {"end_date", range.to},
                           {"previous_start_date", periods.previous_from},
                           {"previous_end_date", periods.previous_to},
                           {"category_id", text_or_null(range.category_id)},
                           {"revenue", dollars_text(revenue_of(current))},
                           {"previous_revenue", dollars_text(revenue_of(previous))},
                           {"transactions", current.sales.size()},
                           {"previous_transactions", previous.sales.size()},
                           {"units_sold", units_of(current)},
                           {"previous_units_sold", units_of(previous)},
                           {"categories", categories_of(current, previous, names)}};
  // Markets and inventory describe the current period alone; the previous one serves the totals
  // and categories above.
  add_markets(answer, current, records);
  add_inventory(answer, range, periods, current, records, names);
  return answer;
}

}  // namespace qmh::service::statistics
