/*
 * Registers two handlers that pass an address from the page to one shared opener. Each reads a
 * single text argument, puts it through its own check and calls the opener only when that passes;
 * the first failure is answered at once and ends the call. The checks differ: one is a pattern
 * that wants more text after the scheme, the other a plain list of prefixes.
 */
#include "operations/link_operations.h"

#include <array>
#include <regex>

namespace qmh::operations {

namespace {

// Needs a word character right after the scheme and at least one more character behind it:
// "tel:12" passes, while "tel:1" and "tel:+48" do not.
constexpr std::string_view kShellOpenPattern = R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)";
constexpr std::array<std::string_view, 4> kOpenerUrlPrefixes = {"mailto:", "tel:", "http://", "https://"};

Result<std::string> text_argument(const nlohmann::json& args, const char* key) {
  // contains() has to come before the lookup: operator[] on a const object has undefined behaviour
  // for an absent key.
  if (!args.is_object() || !args.contains(key) || !args[key].is_string()) {
    return fail(std::string("missing or invalid argument `") + key + "`");
  }
  return args[key].get<std::string>();
}

}  // namespace

Status check_shell_open_address(std::string_view address) {
  // Built on the first call and kept, since compiling a std::regex is costly.
  static const std::regex pattern{std::string(kShellOpenPattern)};
  if (std::regex_search(address.begin(), address.end(), pattern)) return done();
  return fail("Scoped command argument at position 0 was found, but failed regex validation " +
              std::string(kShellOpenPattern));
}

Status check_opener_url(std::string_view url) {
  // Each scope entry is a prefix followed by "*", which matches any run of
  // characters, slashes included.
  for (auto prefix : kOpenerUrlPrefixes) {
    if (url.starts_with(prefix)) return done();
  }
  return fail("Not allowed to open url " + std::string(url));
}

void register_link_operations(bridge::HostOperationRouter& router, seams::Opener& opener) {
  router.add("shell|open", [&opener](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto path = text_argument(args, "path");
    if (!path) return reply(fail(path.error()));
    if (auto allowed = check_shell_open_address(*path); !allowed) return reply(fail(allowed.error()));
    auto opened = opener.open_url(*path);
    if (!opened) return reply(fail(opened.error()));
    reply(nlohmann::ordered_json(nullptr));
  });
  router.add("opener|open_url", [&opener](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto url = text_argument(args, "url");
    if (!url) return reply(fail(url.error()));
    if (auto allowed = check_opener_url(*url); !allowed) return reply(fail(allowed.error()));
    auto opened = opener.open_url(*url);
    if (!opened) return reply(fail(opened.error()));
    reply(nlohmann::ordered_json(nullptr));
  });
}

}  // namespace qmh::operations
