// Anonymous carts of a live site under /api/v1/public/…/cart. A cart is
// named only by a random token the shopper holds (X-Cart-Token); the
// service keeps its sha256 digest, as it does for refresh tokens. A cart
// belongs to one site and expires 720 hours after it was made at the
// latest: an empty one an hour after it was last used, one with lines after
// a week. Each line keeps the price it was added at, so a later price shows
// as changed. A client address starts a bounded number of carts in a while,
// and so does a site.
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/commerce/commerce_routes.h"
#include "rest/commerce/public_site.h"
#include "rest/json_body.h"

namespace qmh::service {
namespace {

// 2,592,000 seconds, or 30 days, counted from created_at and not from the last use.
constexpr std::int64_t kCartLifetimeSeconds = 720 * 3600;
constexpr std::int64_t kEmptyCartSeconds = 3600;
constexpr std::int64_t kIdleCartSeconds = 7 * 24 * 3600;
// At most `carts` rows with the same value in `column` may have been created in the last
// `within_seconds`. The column name becomes part of the SQL text, so it has to be a constant of
// this code, not input.
struct StartBound {
  const char* column;
  std::int64_t carts;
  std::int64_t within_seconds;
};
constexpr StartBound kPerAddress{"client_address", 30, 600};
constexpr StartBound kPerSite{"site_id", 2000, 3600};
// Has to agree with the CHECK on storefront_cart_lines.quantity, which refuses more than 999; the
// message in quantity_of spells the number out too.
constexpr std::int64_t kMaxLineQuantity = 999;
constexpr std::size_t kTokenBytes = 24;  // 192 bits

// Storing and looking up a token both go through here. A change to the digest would leave the
// carts already stored without a match.
Bytes digest_of(const std::string& token) { return sha256(bytes_of(token)); }

// 429 once `value` has started the bound's carts within its window, with the seconds until the oldest leaves it.
void require_room(RequestContext& context, const StartBound& bound, const std::string& value) {
  // The comparison is strict: with a window of 600 seconds, a cart made exactly 600 seconds ago no
  // longer counts.
  SQLite::Statement started(context.db, std::string("SELECT COUNT(*), MIN(created_at) FROM storefront_carts WHERE ") + bound.column +
                                            " = ? AND created_at > ?");
  bind_all(started, value, context.now() - bound.within_seconds);
  // An aggregate without GROUP BY gives one row even when nothing matches, so the result needs no
  // check. MIN is then NULL, but it is read only once the count has reached the bound.
  started.executeStep();
  if (started.getColumn(0).getInt64() < bound.carts) return;
  ApiError refused(429, "rate_limited", "Too many carts were started. Try again later.");
  // With the oldest cart started at 1000, a window of 600 and the time at 1450, the wait is 150
  // seconds. The max keeps it at one second or more.
  refused.retry_after_seconds = static_cast<int>(std::max<std::int64_t>(1, started.getColumn(1).getInt64() + bound.within_seconds - context.now()));
  throw refused;
}

// expires_at is a copy of the row's value; touch refreshes it so that the answer shows the new
// expiry.
struct Cart {
  std::string id;
  std::int64_t expires_at;
};

Cart new_cart(RequestContext& context, const PublicSite& site, const std::string& token) {
  // Expired carts are cleared here, when a new one starts. A cart lives at least
  // kEmptyCartSeconds, which is no shorter than either window, so this does not remove carts the
  // bounds still count, save those the test control expired. A shorter empty lifetime would change
  // that.
  execute(context.db, "DELETE FROM storefront_carts WHERE expires_at <= ?", context.now());
  // Both bounds are checked before the insert, so the cart being started is not in the count: the
  // 30th from an address passes, the 31st is refused.
  require_room(context, kPerAddress, context.request.remote_addr);
  require_room(context, kPerSite, site.scope.site_id);
  Cart cart{random_uuid(), context.now() + kEmptyCartSeconds};
  execute(context.db,
          "INSERT INTO storefront_carts (id, site_id, token_hash, created_at, expires_at, client_address) VALUES (?, ?, ?, ?, ?, ?)",
          cart.id, site.scope.site_id, digest_of(token), context.now(), cart.expires_at, context.request.remote_addr);
  return cart;
}

// Used now: the cart lives on an hour when empty, a week with lines, never past its 720 hours.
void touch(RequestContext& context, Cart& cart) {
  // Looks at the lines as they are now, so handlers that change lines call touch after the change.
  // Emptying a cart shortens its life to an hour at once.
  SQLite::Statement lines(context.db, "SELECT EXISTS (SELECT 1 FROM storefront_cart_lines WHERE cart_id = ?)");
  bind_all(lines, cart.id);
  lines.executeStep();
  std::int64_t idle = lines.getColumn(0).getInt() != 0 ? kIdleCartSeconds : kEmptyCartSeconds;
  // With two arguments MIN picks the smaller value in the row. A cart made at 0 and used with
  // lines at 2,500,000 would reach 3,104,800 and is held to 2,592,000.
  SQLite::Statement touched(context.db, "UPDATE storefront_carts SET expires_at = MIN(created_at + ?, ?) WHERE id = ? RETURNING expires_at");
  bind_all(touched, kCartLifetimeSeconds, context.now() + idle, cart.id);
  // RETURNING gives no row when the cart has gone in the meantime; the expiry read earlier then
  // stays.
  if (touched.executeStep()) cart.expires_at = touched.getColumn(0).getInt64();
}

// The site's unexpired cart the request's token names; 404 for any other.
Cart cart_of(RequestContext& context, const PublicSite& site) {
  std::string token = context.request.get_header_value("X-Cart-Token");
  if (token.empty()) throw ApiError::not_found("Cart not found.");
  // A wrong token, another site's cart and an expired one all end in the same 404. The strict
  // comparison matches the clean-up in new_cart, which deletes at <=, so an expired cart is
  // refused even while its row remains.
  SQLite::Statement row(context.db, "SELECT id, expires_at FROM storefront_carts WHERE token_hash = ? AND site_id = ? AND expires_at > ?");
  bind_all(row, digest_of(token), site.scope.site_id, context.now());
  if (!row.executeStep()) throw ApiError::not_found("Cart not found.");
  return {row.getColumn(0).getString(), row.getColumn(1).getInt64()};
}

// Sums are done in whole cents and turned into a decimal only here, for the answer: 1999 becomes
// 19.99.
nlohmann::json money(std::int64_t cents) { return static_cast<double>(cents) / 100; }

// The cart with every line as the site sells its product now.
nlohmann::json cart_answer(RequestContext& context, const PublicSite& site, const Cart& cart) {
  // Left joins keep a line whose product is gone or has no settings on this site. The seventh
  // column says whether the site still sells it: the product exists, is in this workspace, and is
  // published by the site's own setting or, where that is NULL, by kVisible.
  SQLite::Statement rows(context.db,
                         "SELECT l.product_id, l.quantity, l.snapshot_cents, p.sku, p.name, "
                         "(SELECT url FROM product_images i WHERE i.product_id = l.product_id ORDER BY position LIMIT 1), "
                         "p.id IS NOT NULL AND p.workspace_id = :workspace AND COALESCE(sp.published, " +
                             std::string(kVisible) +
                             ") = 1, COALESCE(sp.price_override_cents, p.price_cents), p.units_total, p.reorder_point "
                             "FROM storefront_cart_lines l LEFT JOIN products p ON p.id = l.product_id "
                             "LEFT JOIN site_products sp ON sp.site_id = :site AND sp.product_id = l.product_id "
                             "WHERE l.cart_id = :cart ORDER BY l.added_at, l.product_id");
  bind_scope(rows, site.scope, site.workspace_id);
  rows.bind(":cart", cart.id);
  nlohmann::json lines = nlohmann::json::array();
  std::int64_t items = 0, subtotal = 0;
  while (rows.executeStep()) {
    std::int64_t quantity = rows.getColumn(1).getInt64();
    std::int64_t snapshot = rows.getColumn(2).getInt64();
    bool sold = rows.getColumn(6).getInt() != 0;
    // A line no longer sold keeps the price it was added at, since there may be no product row to
    // read one from.
    std::int64_t unit = sold ? rows.getColumn(7).getInt64() : snapshot;
    std::int64_t units = sold ? rows.getColumn(8).getInt64() : 0;
    nlohmann::json issues = nlohmann::json::array();
    // The first three are exclusive, with the gravest first. For 5 pieces with 3 in stock the line
    // gets insufficient_stock and available_quantity 3.
    if (!sold) issues.push_back("unavailable");
    else if (units <= 0) issues.push_back("out_of_stock");
    else if (quantity > units) issues.push_back("insufficient_stock");
    // Separate from the chain above, so a line can be both short of stock and changed in price.
    if (sold && unit != snapshot) issues.push_back("price_changed");
    // Lines with issues count in both sums as well; the shopper sees the issue on the line.
    items += quantity;
    subtotal += unit * quantity;
    lines.push_back({{"product_id", rows.getColumn(0).getString()},
                     {"sku", rows.getColumn(3).isNull() ? "" : rows.getColumn(3).getString()},
                     {"title", rows.getColumn(4).isNull() ? "" : rows.getColumn(4).getString()},
                     {"image_url", text_or_null(optional_text(rows.getColumn(5)))},
                     {"quantity", quantity},
                     {"snapshot_unit_price", money(snapshot)},
                     {"unit_price", money(unit)},
                     {"line_total", money(unit * quantity)},
                     {"availability", sold ? site_availability(units, rows.getColumn(9).getInt64(), site.scope.low_stock) : "out_of_stock"},
                     {"available_quantity", sold && quantity > units ? nlohmann::json(units) : nlohmann::json(nullptr)},
                     {"issues", issues}});
  }
  return {{"id", cart.id},
          {"currency", site.currency},
          {"lines", lines},
          {"item_count", items},
          {"subtotal", money(subtotal)},
          {"issues", nlohmann::json::array()},
          {"expires_at", iso_utc(cart.expires_at)}};
}

// The minimum tells the two uses apart. Adding passes 1, and a missing quantity then means 1;
// setting passes 0, where the member is required and 0 removes the line. A fraction, also 2.0, is
// not an integer here and is refused.
std::int64_t quantity_of(const nlohmann::json& body, std::int64_t minimum) {
  auto it = body.find("quantity");
  if (it == body.end() && minimum == 1) return 1;
  if (it == body.end() || !it->is_number_integer() || it->get<std::int64_t>() < minimum || it->get<std::int64_t>() > kMaxLineQuantity)
    throw ApiError::invalid_field("quantity", "must be a whole number from " + std::to_string(minimum) + " to 999.");
  return it->get<std::int64_t>();
}

// The site's price of a product it sells now; 404 when it does not sell it.
std::int64_t selling_price(RequestContext& context, const PublicSite& site, const std::string& product_id) {
  // The same price expression as in cart_answer, so a line just added does not show as changed.
  SQLite::Statement row(context.db, "SELECT COALESCE(sp.price_override_cents, p.price_cents)" + std::string(kSiteProductsFrom) +
                                        published_condition() + " AND p.id = :product");
  bind_scope(row, site.scope, site.workspace_id);
  row.bind(":product", product_id);
  if (!row.executeStep()) throw ApiError::not_found("Product not found.");
  return row.getColumn(0).getInt64();
}

// Without this check an update or delete that matches no row would still be answered as a success.
void require_line(RequestContext& context, const Cart& cart, const std::string& product_id) {
  SQLite::Statement row(context.db, "SELECT 1 FROM storefront_cart_lines WHERE cart_id = ? AND product_id = ?");
  bind_all(row, cart.id, product_id);
  if (!row.executeStep()) throw ApiError::not_found("Cart line not found.");
}

void create(RequestContext& context) {
  auto site = public_site(context);
  std::string token = random_token(kTokenBytes);
  Cart cart = new_cart(context, site, token);
  auto answer = cart_answer(context, site, cart);
  // Only this answer carries the token. The row holds its digest, so it cannot be read back later.
  answer["token"] = token;
  context.send_json(201, answer);
}

void read(RequestContext& context) {
  auto site = public_site(context);
  auto cart = cart_of(context, site);
  // Reading counts as use and writes the new expiry, before the answer is built so that it shows
  // it.
  touch(context, cart);
  context.send_json(200, cart_answer(context, site, cart));
}

// Adding adds to the line, at most 999, and takes the price again.
void add(RequestContext& context) {
  auto site = public_site(context);
  auto cart = cart_of(context, site);
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"product_id", "quantity"}, "a cart line");
  std::string product_id = required_text_field(body, "product_id", 64);
  std::int64_t quantity = quantity_of(body, 1);
  std::int64_t price = selling_price(context, site, product_id);
  // The conflict rests on the primary key of cart and product. A bare quantity is the stored one
  // and excluded the new one: 998 plus 5 is held to 999. added_at is left alone, so the line keeps
  // its place in the cart.
  execute(context.db,
          "INSERT INTO storefront_cart_lines (cart_id, product_id, quantity, snapshot_cents, added_at) VALUES (?, ?, ?, ?, ?) "
          "ON CONFLICT(cart_id, product_id) DO UPDATE SET quantity = MIN(?, quantity + excluded.quantity), "
          "snapshot_cents = excluded.snapshot_cents",
          cart.id, product_id, quantity, price, context.now(), kMaxLineQuantity);
  touch(context, cart);
  context.send_json(200, cart_answer(context, site, cart));
}

void set_quantity(RequestContext& context) {
  auto site = public_site(context);
  auto cart = cart_of(context, site);
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"quantity"}, "a cart line");
  std::int64_t quantity = quantity_of(body, 0);
  std::string product_id = context.path_param(3);
  require_line(context, cart, product_id);
  // Zero has to delete, as the table's CHECK refuses a quantity below 1. An update leaves the
  // snapshot price as it was, unlike adding again.
  if (quantity == 0) execute(context.db, "DELETE FROM storefront_cart_lines WHERE cart_id = ? AND product_id = ?", cart.id, product_id);
  else execute(context.db, "UPDATE storefront_cart_lines SET quantity = ? WHERE cart_id = ? AND product_id = ?", quantity, cart.id, product_id);
  touch(context, cart);
  context.send_json(200, cart_answer(context, site, cart));
}

void remove_line(RequestContext& context) {
  auto site = public_site(context);
  auto cart = cart_of(context, site);
  std::string product_id = context.path_param(3);
  require_line(context, cart, product_id);
  execute(context.db, "DELETE FROM storefront_cart_lines WHERE cart_id = ? AND product_id = ?", cart.id, product_id);
  touch(context, cart);
  context.send_json(200, cart_answer(context, site, cart));
}

void clear(RequestContext& context) {
  auto site = public_site(context);
  auto cart = cart_of(context, site);
  // The cart itself stays, so the shopper's token goes on working for the hour an empty cart has.
  execute(context.db, "DELETE FROM storefront_cart_lines WHERE cart_id = ?", cart.id);
  touch(context, cart);
  context.send_json(200, cart_answer(context, site, cart));
}

// {token}: that cart expires now, as if its 720 hours had passed.
void expire(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string token = required_text_field(body, "token", 200);
  // An expiry equal to now already fails the strict comparison in cart_of. A token that matches no
  // cart changes no row and is answered with expired false.
  int changed = execute(context.db, "UPDATE storefront_carts SET expires_at = ? WHERE token_hash = ?", context.now(), digest_of(token));
  context.send_json(200, {{"expired", changed > 0}});
}

}  // namespace

void install_public_cart_routes(ApiRouter& router) {
  // Two groups for the workspace and the site; the item routes add a third, the product id, read
  // as path_param(3).
  const std::string cart = "/api/v1/public/([^/]+)/sites/([^/]+)/cart";
  router.post(cart, Access::anyone(), create);
  router.get(cart, Access::anyone(), read);
  router.post(cart + "/items", Access::anyone(), add);
  router.put(cart + "/items/([^/]+)", Access::anyone(), set_quantity);
  router.del(cart + "/items/([^/]+)", Access::anyone(), remove_line);
  router.post(cart + "/clear", Access::anyone(), clear);
}

// Not part of install_commerce_routes: it has to be installed by a call of its own.
void install_commerce_test_controls(ApiRouter& router) {
  router.post("/__test__/storefront-carts/expire", Access::anyone(), expire);
}

}  // namespace qmh::service
