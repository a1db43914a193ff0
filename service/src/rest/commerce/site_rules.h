#pragma once
// The rules a site's values keep: the value sets the forms offer, the slug
// rule, and the status machine.
#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

inline constexpr std::size_t kSiteSlugMax = 63;
inline constexpr std::size_t kSiteNameMax = 120;

bool is_site_template(std::string_view code);
bool is_site_currency(std::string_view code);
bool is_site_locale(std::string_view tag);
bool is_site_timezone(std::string_view zone);
bool is_site_status(std::string_view status);

// Lower case, each run outside a-z and 0-9 one "-", at most 63 characters; "site" when nothing is left.
std::string slugify_site_name(std::string_view name);

// The slug's first problem, as the forms word it; none for a good slug.
std::optional<std::string> site_slug_problem(std::string_view slug);

// Whether a site may move from one status to the other; staying is allowed.
bool can_transition_site(std::string_view from, std::string_view to);

}  // namespace qmh::service
