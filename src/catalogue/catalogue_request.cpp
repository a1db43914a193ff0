/*
 * Builds the GET request for one of two providers, or names the settings that are blank; nothing
 * is sent from here and no state is kept between calls. provider_request picks a builder by the
 * `provider` argument. The builder checks its settings first, then reads the query, appends the
 * host's own pair last and gives the finished address to get, which parses it. Because of that
 * order, a provider with blank settings answers with their names even when the query is malformed.
 */
#include "catalogue/catalogue_request.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace qmh::catalogue {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string trimmed(std::string_view text) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), blank);
  // The backward search stops at `begin`, so text that is all blanks gives an empty string rather
  // than crossed iterators.
  auto end = std::find_if_not(text.rbegin(), std::string_view::reverse_iterator(begin), blank).base();
  return std::string(begin, end);
}

std::string without_trailing_slashes(std::string_view text) {
  std::string out = trimmed(text);
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

// As a page's URLSearchParams writes a value: letters, digits and "*-._"
// stay, a blank becomes "+", every other byte is percent-encoded.
std::string form_encoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half of the byte first, then the low half: "&" is 0x26 and becomes "%26".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

// Names are encoded as well as values, so an "&" or "=" sent by the page cannot start another
// pair: q with "a&b=c" becomes "q=a%26b%3Dc".
std::string query_text(const Pairs& pairs) {
  std::string out;
  for (const auto& [name, value] : pairs) {
    if (!out.empty()) out += '&';
    out += form_encoded(name) + '=' + form_encoded(value);
  }
  return out;
}

std::vector<std::string> blank_ones(std::initializer_list<std::pair<const std::string*, const char*>> settings) {
  std::vector<std::string> names;
  for (const auto& [value, name] : settings) {
    if (trimmed(*value).empty()) names.emplace_back(name);
  }
  return names;
}

// The page's query; the name the host adds itself may not be among them,
// so the page can neither read nor replace a credential.
Result<Pairs> read_query(const nlohmann::json& args, std::string_view reserved) {
  const auto query = args.find("query");
  const std::string not_pairs = "invalid args `query` for catalogue lookup: expected a sequence of pairs";
  if (query == args.end() || !query->is_array()) return fail(not_pairs);
  Pairs pairs;
  for (const auto& pair : *query) {
    // The size is tested before pair[0] and pair[1] are read, as indexing a const array past its
    // end is undefined.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) return fail(not_pairs);
    auto name = pair[0].get<std::string>();
    if (name == reserved) return fail("the catalogue lookup sets " + name + " itself");
    pairs.emplace_back(std::move(name), pair[1].get<std::string>());
  }
  return pairs;
}

Result<ProviderRequest> get(const std::string& address, http::Headers headers) {
  auto url = http::parse_url(address);
  if (!url) return fail("invalid catalogue address: " + url.error());
  headers.emplace_back("Accept", "application/json");
  return ProviderRequest{http::Request{"GET", std::move(url.value()), std::move(headers), std::nullopt}};
}

Result<ProviderRequest> icecat_request(const IcecatSettings& settings, const nlohmann::json& args) {
  auto missing = blank_ones({{&settings.shopname, "QMH_ICECAT_SHOPNAME"},
                             {&settings.api_token, "QMH_ICECAT_API_TOKEN"},
                             {&settings.content_token, "QMH_ICECAT_CONTENT_TOKEN"},
                             {&settings.base_url, "QMH_ICECAT_BASE_URL"}});
  // Blank settings are a successful result, not a failure, so the caller can list the names to the
  // page.
  if (!missing.empty()) return ProviderRequest{MissingSettings{std::move(missing)}};
  auto query = read_query(args, "shopname");
  if (!query) return fail(query.error());
  query->emplace_back("shopname", settings.shopname);
  return get(without_trailing_slashes(settings.base_url) + "/?" + query_text(*query),
             {{"api-token", settings.api_token}, {"content-token", settings.content_token}});
}

Result<ProviderRequest> search_request(const SearchApiSettings& settings, const nlohmann::json& args) {
  auto missing = blank_ones({{&settings.api_key, "QMH_SEARCH_API_KEY"}, {&settings.host, "QMH_SEARCH_API_HOST"}});
  if (!missing.empty()) return ProviderRequest{MissingSettings{std::move(missing)}};
  auto query = read_query(args, "api_key");
  if (!query) return fail(query.error());
  // This provider takes its key in the query, so the finished URL itself holds a credential.
  query->emplace_back("api_key", settings.api_key);
  return get(without_trailing_slashes(settings.host) + "/search.json?" + query_text(*query), {});
}

}  // namespace

Result<ProviderRequest> provider_request(const CatalogueSettings& settings, const nlohmann::json& args) {
  const auto provider = args.find("provider");
  // A provider that is not a string compares unequal to both names and ends in the failure below.
  if (provider != args.end() && *provider == "icecat") return icecat_request(settings.icecat, args);
  if (provider != args.end() && *provider == "search") return search_request(settings.search, args);
  return fail("unknown catalogue provider: " + (provider == args.end() ? std::string("none") : provider->dump()));
}

}  // namespace qmh::catalogue
