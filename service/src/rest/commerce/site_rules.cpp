/*
 * Checks the values a site may hold and turns a site name into a slug. The membership checks
 * compare whole strings with fixed tables, so "usd" or " USD" is refused where "USD" passes. Slug
 * building and slug checking must stay in step: what slugify_site_name returns has to pass
 * site_slug_problem, and both use kSiteSlugMax.
 */
#include "rest/commerce/site_rules.h"

#include <algorithm>
#include <array>
#include <regex>
#include <utility>

namespace qmh::service {
namespace {

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& values, std::string_view value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

constexpr std::array<std::string_view, 4> kTemplates = {"classic", "boutique", "wholesale", "flash"};
constexpr std::array<std::string_view, 7> kCurrencies = {"USD", "DOP", "EUR", "MXN", "COP", "GBP", "CAD"};
constexpr std::array<std::string_view, 7> kLocales = {"en-US", "es-DO", "es-MX", "es-ES", "en-GB", "fr-CA", "pt-BR"};
constexpr std::array<std::string_view, 11> kTimezones = {
    "America/Santo_Domingo", "America/New_York", "America/Chicago", "America/Denver",
    "America/Los_Angeles",   "America/Mexico_City", "America/Bogota", "America/Toronto",
    "Europe/Madrid",         "Europe/London",    "UTC"};
constexpr std::array<std::string_view, 4> kStatuses = {"draft", "live", "paused", "archived"};

// Each pair is one allowed direction, from first to second. A draft cannot be paused, and an
// archived site has to go back to draft before it can be live again.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTransitions = {{
    {"draft", "live"},
    {"draft", "archived"},
    {"live", "paused"},
    {"live", "archived"},
    {"paused", "live"},
    {"paused", "archived"},
    {"archived", "draft"},
}};

bool slug_character(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::string without_edge_hyphens(std::string text) {
  auto first = text.find_first_not_of('-');
  // Text of hyphens alone, or empty text, has no first character to keep; returning here keeps
  // npos out of the substr arithmetic below.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of('-') - first + 1);
}

}  // namespace

bool is_site_template(std::string_view code) { return one_of(kTemplates, code); }
bool is_site_currency(std::string_view code) { return one_of(kCurrencies, code); }
bool is_site_locale(std::string_view tag) { return one_of(kLocales, tag); }
bool is_site_timezone(std::string_view zone) { return one_of(kTimezones, zone); }
bool is_site_status(std::string_view status) { return one_of(kStatuses, status); }

std::string slugify_site_name(std::string_view name) {
  std::string slug;
  bool in_run = false;
  for (char c : name) {
    char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (slug_character(lower)) {
      slug += lower;
      in_run = false;
    } else if (!in_run) {
      // One hyphen stands for the whole run, counted in bytes: in UTF-8 "Café & Co." gives
      // "caf-co-", and the edge trim makes it "caf-co".
      slug += '-';
      in_run = true;
    }
  }
  slug = without_edge_hyphens(slug);
  // The cut can fall just after a hyphen, which the slug pattern refuses, so the edges are trimmed
  // a second time.
  if (slug.size() > kSiteSlugMax) slug = without_edge_hyphens(slug.substr(0, kSiteSlugMax));
  return slug.empty() ? "site" : slug;
}

std::optional<std::string> site_slug_problem(std::string_view slug) {
  static const std::regex pattern("^[a-z0-9]+(?:-[a-z0-9]+)*$");
  if (slug.empty()) return "Slug is required.";
  if (slug.size() > kSiteSlugMax) return "Slug must be at most " + std::to_string(kSiteSlugMax) + " characters.";
  if (!std::regex_match(slug.begin(), slug.end(), pattern))
    return "Use lowercase letters, digits and single hyphens (e.g. brand-one).";
  return std::nullopt;
}

bool can_transition_site(std::string_view from, std::string_view to) {
  // Equality is tested before the table, so an update that resends the current status passes
  // although no pair lists it.
  if (from == to) return true;
  return std::find(kTransitions.begin(), kTransitions.end(), std::pair{from, to}) != kTransitions.end();
}

}  // namespace qmh::service
