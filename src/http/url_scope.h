#pragma once
// The "url" entries of a scope set, compiled once: the HTTP allow-list.
#include <string>
#include <string_view>
#include <vector>

#include "capability/capability_table.h"
#include "core/result.h"
#include "http/url.h"
#include "http/url_pattern.h"

namespace qmh::http {

class UrlScope {
 public:
  // Fails when an entry is not a valid address pattern.
  static Result<UrlScope> compile(const capability::ScopeSet& scopes);

  // Admitted when no deny entry and at least one allow entry matches.
  bool admits(const Url& url) const;
  // As `admits`, failing with the refusal text that names the address.
  Status check(const Url& url) const;

 private:
  std::vector<UrlPattern> allow_;
  std::vector<UrlPattern> deny_;
};

std::string url_refusal_text(const Url& url);

}  // namespace qmh::http
