/*
 * Turns the "url" entries of a scope set into patterns and tests addresses against them. The first
 * pattern that does not compile ends the whole compilation, so no scope exists with part of its
 * entries left out by an error.
 */
#include "http/url_scope.h"

namespace qmh::http {
namespace {

Status compile_entries(const std::vector<capability::ScopeValue>& entries, std::vector<UrlPattern>& out) {
  for (const auto& entry : entries) {
    // Entries without a string "url" are skipped, not refused.
    if (!entry.is_object() || !entry.contains("url") || !entry["url"].is_string()) continue;
    auto pattern = UrlPattern::compile(entry["url"].get<std::string>());
    if (!pattern) return fail(pattern.error());
    out.push_back(std::move(pattern.value()));
  }
  return done();
}

}  // namespace

Result<UrlScope> UrlScope::compile(const capability::ScopeSet& scopes) {
  UrlScope scope;
  if (auto allow = compile_entries(scopes.allow_entries, scope.allow_); !allow) return fail(allow.error());
  if (auto deny = compile_entries(scopes.deny_entries, scope.deny_); !deny) return fail(deny.error());
  return scope;
}

bool UrlScope::admits(const Url& url) const {
  // Deny goes first, so an address on both lists is refused. With no patterns at all, nothing is
  // admitted.
  for (const auto& pattern : deny_) {
    if (pattern.matches(url)) return false;
  }
  for (const auto& pattern : allow_) {
    if (pattern.matches(url)) return true;
  }
  return false;
}

Status UrlScope::check(const Url& url) const {
  if (admits(url)) return done();
  return fail(url_refusal_text(url));
}

std::string url_refusal_text(const Url& url) {
  return "url not allowed on the configured scope: " + url.serialize();
}

}  // namespace qmh::http
