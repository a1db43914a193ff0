#pragma once
// The statistics overview of one store over a period against the period of
// as many days before it, computed from the records in whole cents: sales,
// sales by category and by customer market, and the products whose stock
// needs attention. Pure: the route reads the records, this adds them up.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmh::service::statistics {

struct Range {
  std::string from;  // both days included, "YYYY-MM-DD"
  std::string to;
  std::optional<std::string> category_id;
};

struct Product {
  std::string id;
  std::string sku;
  std::string name;
  std::optional<std::string> category_id;
  std::optional<std::string> category_name;
  std::int64_t quantity = 0;  // at the location asked for, else everywhere
  std::int64_t reorder_point = 0;
  std::int64_t price_cents = 0;
  std::optional<std::int64_t> cost_cents;
};

struct Line {
  std::optional<std::string> product_id;  // none for a custom item
  std::int64_t quantity = 0;
  std::int64_t subtotal_cents = 0;
};

// An invoice that counts as a sale: sent at some time or past draft, not cancelled.
struct Invoice {
  std::optional<std::string> customer_id;
  std::string customer_name;
  std::string invoice_date;
  std::int64_t total_cents = 0;
  std::int64_t tax_cents = 0;
  std::vector<Line> lines;
};

struct Customer {
  std::string id;
  std::string name;
  std::string company;
  std::string city;
  std::string state;
};

// The comparison period: as many days, ending the day before `from`.
struct Periods {
  std::string previous_from;
  std::string previous_to;
  std::int64_t days = 0;
};

// Throws a 422 ApiError unless both days are real and `from` is not after `to`.
Periods periods_of(const std::string& from, const std::string& to);

// Invoices in the order the invoices list answers them (newest first), lines
// in their order; customers and products in their lists' orders: ties keep it.
struct Records {
  std::vector<Invoice> invoices;
  std::vector<Product> products;
  std::vector<Customer> customers;
};

// The overview answer, its money as text with two decimals.
nlohmann::json overview(const Range& range, const Periods& periods, const Records& records);

}  // namespace qmh::service::statistics
