/*
 * Checks the older editor's JSON body and turns it into a ClassicInvoiceInput, with money in cents
 * and absent parts as empty optionals. Small readers each handle one nested part, and
 * classic_invoice_input calls them in turn; the first bad field throws, so a caller never gets a
 * half-read input. The database is consulted only to see whether a line's product belongs to the
 * workspace. Totals are not taken from the body: amounts() derives them from the lines, fees,
 * discount and tax rate.
 */
#include "rest/invoices/classic_invoice_body.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/day_field.h"
#include "rest/invoices/invoice_fields.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"
#include "rest/money.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// The limits for lines, serials and notes are also written out in the error messages below, so a
// change has to be made in both places.
constexpr std::size_t kMaxLines = 500;
constexpr std::size_t kMaxSerials = 100;
constexpr std::size_t kTextChars = 300;
constexpr std::size_t kNotesChars = 4000;
constexpr std::int64_t kMaxQuantity = 100000;

// Lets callers treat an absent or null member as an empty object. The empty object is static
// because a reference is returned; otherwise the result points into the body, which must outlive
// it.
const nlohmann::json& object_member(const nlohmann::json& body, const char* field) {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  auto it = body.find(field);
  if (it == body.end() || it->is_null()) return kEmpty;
  if (!it->is_object()) throw ApiError::invalid_field(field, "must be an object.");
  return *it;
}

// An absent or null field gives 0 without passing the range check, so min and max apply only to a
// value that was sent.
double number_field(const nlohmann::json& body, const char* field, double min, double max) {
  auto it = body.find(field);
  if (it == body.end() || it->is_null()) return 0;
  auto value = dollars_of(*it);
  if (!value || *value < min || *value > max)
    throw ApiError::invalid_field(field, "must be a number from " + std::to_string(min) + " to " + std::to_string(max) + ".");
  return *value;
}

// Serials are optional: an absent or null list reads as an empty one. A list that passes is
// returned unchanged.
nlohmann::json serials_of(const nlohmann::json& line) {
  auto it = line.find("serial_numbers");
  if (it == line.end() || it->is_null()) return nlohmann::json::array();
  if (!it->is_array() || it->size() > kMaxSerials)
    throw ApiError::invalid_field("serial_numbers", "must be a list of at most 100 texts.");
  for (const auto& serial : *it)
    if (!serial.is_string() || serial.get_ref<const std::string&>().size() > kTextChars)
      throw ApiError::invalid_field("serial_numbers", "must be a list of texts.");
  return *it;
}

// A line may carry what the service answered for it (edits send it back); only the older fields are read.
void read_line(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& line,
               ClassicInvoiceInput& input) {
  if (!line.is_object()) throw ApiError::invalid_field("line_items", "must be a list of lines.");
  InvoiceLineInput read;
  // A product deleted since, or typed by hand, makes a line without stock.
  auto product = optional_text_field(line, "product_id", kTextChars);
  // An unknown product id is dropped without an error; the line then rests on its name, which is
  // required either way.
  if (product && workspace_has(db, "products", workspace_id, *product)) read.product_id = product;
  read.name = required_text_field(line, "product_name", kTextChars);
  read.quantity = required_whole_number(line, "quantity", 1, kMaxQuantity);
  auto price = line.find("unit_price");
  if (price == line.end() || price->is_null()) throw ApiError::invalid_field("unit_price", "is required.");
  read.unit_price_cents = rounded_cents_of(*price, "unit_price");
  read.serial_units = serials_of(line);
  auto msrp = line.find("msrp");
  // Exactly one entry is added for each line, empty when there is no MSRP, so line_msrp_cents and
  // lines share the same index.
  input.line_msrp_cents.push_back(msrp == line.end() || msrp->is_null() ? std::nullopt
                                                                        : std::optional(rounded_cents_of(*msrp, "msrp")));
  input.lines.push_back(std::move(read));
}

// An empty discount object means no discount, and one without a type is read as a percentage.
std::optional<ClassicDiscount> discount_of(const nlohmann::json& body) {
  const auto& discount = object_member(body, "discount");
  if (discount.empty()) return std::nullopt;
  std::string type = optional_text_field(discount, "type", kTextChars).value_or("percentage");
  if (type != "percentage" && type != "fixed") throw ApiError::invalid_field("discount", "type must be percentage or fixed.");
  bool percentage = type == "percentage";
  // The allowed range depends on the type. Ten percent has to be sent as 0.1, since 10 is over the
  // limit of 1, while a fixed discount of 10 means ten dollars.
  double amount = number_field(discount, "amount", 0, percentage ? 1 : 1e9);
  return ClassicDiscount{percentage, amount};
}

// An empty plan object means no plan. Any member is enough to make one, so a body with only a down
// payment gets the default term of 3 months.
std::optional<ClassicPlanInput> plan_of(const nlohmann::json& body) {
  const auto& plan = object_member(body, "payment_plan");
  if (plan.empty()) return std::nullopt;
  ClassicPlanInput read;
  read.term_months = plan.contains("term_months") ? required_whole_number(plan, "term_months", 1, 24) : 3;
  read.down_payment_cents = invoice_cents_field(plan, "down_payment");
  return read;
}

// Without a name there is no representative, and a username or email sent alone is ignored.
std::optional<ClassicSalesRepInput> sales_rep_of(const nlohmann::json& body) {
  const auto& rep = object_member(body, "sales_rep");
  auto name = optional_text_field(rep, "name", kTextChars);
  if (!name) return std::nullopt;
  return ClassicSalesRepInput{*name, optional_text_field(rep, "username", kTextChars).value_or(""),
                              optional_text_field(rep, "email", kTextChars)};
}

}  // namespace

ClassicAmounts ClassicInvoiceInput::amounts() const {
  // The values follow the order in which ClassicAmountsInput declares its fields; the empty first
  // one is the list of line subtotals that the loop fills.
  ClassicAmountsInput input{{}, delivery_fee_cents, installation_fee_cents, discount, tax_rate};
  for (const auto& line : lines) input.line_subtotal_cents.push_back(line.subtotal_cents());
  return classic_amounts(input);
}

ClassicInvoiceInput classic_invoice_input(SQLite::Database& db, const std::string& workspace_id,
                                          const nlohmann::json& body) {
  ClassicInvoiceInput input;
  // A missing customer reads as an empty object, so the check that follows is the one for the
  // required name.
  const auto& customer = object_member(body, "customer");
  input.customer_name = required_text_field(customer, "name", kTextChars);
  input.customer_email = optional_text_field(customer, "email", kTextChars).value_or("");
  input.customer_phone = optional_text_field(customer, "phone", kTextChars).value_or("");
  input.customer_address = optional_text_field(customer, "address", kTextChars).value_or("");
  input.invoice_date = required_day(body, "invoice_date");
  input.due_date = required_day(body, "due_date");
  // Comparing the texts compares the days, because YYYY-MM-DD puts the year first at a fixed
  // width. A due date equal to the invoice date is allowed.
  if (input.due_date < input.invoice_date) throw ApiError::invalid_field("due_date", "must not be before the invoice date.");
  auto items = body.find("line_items");
  if (items == body.end() || !items->is_array() || items->empty() || items->size() > kMaxLines)
    throw ApiError::invalid_field("line_items", "must be a list of 1 to 500 lines.");
  for (const auto& line : *items) read_line(db, workspace_id, line, input);
  // The rate is a fraction, so 0.08 stands for 8 %, and a missing rate means no tax.
  input.tax_rate = number_field(body, "tax_rate", 0, 1);
  input.delivery_fee_cents = invoice_cents_field(body, "delivery_fee");
  input.installation_fee_cents = invoice_cents_field(body, "installation_fee");
  input.discount = discount_of(body);
  input.plan = plan_of(body);
  input.print_delivery_packet = optional_flag(body, "print_delivery_packet", false);
  input.show_msrp = optional_flag(body, "show_msrp", false);
  // Null is treated like an absent field, while 0 is kept as a value of its own.
  if (body.contains("extended_warranty_years") && !body["extended_warranty_years"].is_null())
    input.extended_warranty_years = required_whole_number(body, "extended_warranty_years", 0, 99);
  // A null counts as sent and becomes an empty text, which clears the notes; only a body without
  // the field leaves the optional empty.
  if (body.contains("notes")) {
    if (!body["notes"].is_null() && !body["notes"].is_string()) throw ApiError::invalid_field("notes", "must be text.");
    input.notes = body["notes"].is_string() ? body["notes"].get<std::string>() : "";
    if (input.notes->size() > kNotesChars) throw ApiError::invalid_field("notes", "must be at most 4000 characters.");
  }
  input.sales_rep = sales_rep_of(body);
  return input;
}

}  // namespace qmh::service
