// The rules of passwords, sign-in names and the claim's TIMESTAMP.
#include <gtest/gtest.h>

#include "idp/claim_timestamp.h"
#include "idp/login_names.h"
#include "idp/password_policy.h"

namespace qmh::service {
namespace {

TEST(PasswordPolicy, NamesTheFirstRuleBroken) {
  struct Case {
    const char* password;
    const char* problem;  // nullptr: acceptable
  };
  // Length is judged first: the empty password breaks the other rules too, yet is reported as too
  // short. Twelve characters pass and eleven do not, counted as characters and not as UTF-8 bytes.
  // A space serves as a symbol, and so does a character outside ASCII: "Pässwörd€2024" has no
  // other.
  const Case cases[] = {
      {"Harbor!Sample42", nullptr},
      {"Aa1!Aa1!Aa1!", nullptr},
      {"Pässwörd€2024", nullptr},
      {"Aa1!Aa1!Aa1", "Password not long enough"},
      {"", "Password not long enough"},
      {"ÄÖÜäöü€1aA!", "Password not long enough"},  // 11 characters in more bytes
      {"HARBOR!SAMPLE42", "Password must have lowercase characters"},
      {"harbor!sample42", "Password must have uppercase characters"},
      {"Harbor!Sample!!", "Password must have numeric characters"},
      {"HarborSample424", "Password must have symbol characters"},
      {"Harbor Sample42", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password);
    auto problem = password_policy_violation(c.password);
    // A null problem means the password must pass; if it does not, the message says which rule
    // objected.
    if (!c.problem) {
      EXPECT_FALSE(problem.has_value()) << *problem;
    } else {
      ASSERT_TRUE(problem.has_value());
      EXPECT_EQ(*problem, std::string("Password does not conform to policy: ") + c.problem);
    }
  }
  // 4 + 253 = 257 characters. "Aa1!" already meets the four character rules, so it is the length
  // that refuses this one.
  EXPECT_TRUE(password_policy_violation("Aa1!" + std::string(253, 'x')).has_value());
}

TEST(LoginNames, UserNamesAreNeverEmailAddresses) {
  struct Case {
    std::string name;
    bool acceptable;
  };
  // 128 characters are the longest name accepted, 129 are refused. Refusing "@" keeps names and
  // email addresses apart, so a sign-in text cannot be both. Spaces, control characters, quotes
  // and letters outside ASCII are refused as well.
  const Case cases[] = {
      {"olivia.owner", true}, {"Sam_Staff-2", true},       {std::string(128, 'a'), true},
      {"", false},           {std::string(129, 'a'), false}, {"sam@example.org", false},
      {"sam staff", false},  {"sam'--", false},             {"zoë", false},
      {"tab\tname", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!username_violation(c.name).has_value(), c.acceptable);
  }
}

TEST(LoginNames, EmailAddressesNeedOneAtAndADottedDomain) {
  struct Case {
    std::string email;
    bool plausible;
  };
  const Case cases[] = {
      {"a@b.co", true},         {"olivia.owner@harbor-goods.example", true},
      {"a@b", false},           {"@b.co", false},
      {"a@.co", false},         {"a@b.", false},
      {"a b@c.co", false},      {"a@b@c.co", false},
      {"a@b.co\n", false},      {std::string(250, 'a') + "@b.co", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.email);
    EXPECT_EQ(plausible_email(c.email), c.plausible);
  }
}

TEST(ClaimTimestamp, ReadsTheLibrarysFormOnly) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> seconds;
  };
  // The day may have one digit or two, but the hour needs two. The weekday has to fit the date,
  // the date has to exist (29 February 2024 does, the 30th does not), and the zone must read UTC.
  // Single spaces are required, with nothing after the year. The first row is 1704067200, the
  // start of 2024, plus one day (86400) and 03:04:05 (11045).
  const Case cases[] = {
      {"Tue Jan 2 03:04:05 UTC 2024", 1704164645},
      {"Sun Dec 31 23:59:59 UTC 2023", 1704067199},
      {"Thu Feb 29 12:00:00 UTC 2024", 1709208000},
      {"Tue Jan 02 03:04:05 UTC 2024", 1704164645},
      {"Wed Jan 2 03:04:05 UTC 2024", std::nullopt},   // 2 January 2024 was a Tuesday
      {"Thu Feb 30 12:00:00 UTC 2024", std::nullopt},
      {"Tue Jan 2 03:04:05 GMT 2024", std::nullopt},
      {"Tue Jan 2 3:04:05 UTC 2024", std::nullopt},
      {"Tue Jan 2 24:00:00 UTC 2024", std::nullopt},
      {"Tue Jan  2 03:04:05 UTC 2024", std::nullopt},
      {"Tue Jan 2 03:04:05 UTC 2024 ", std::nullopt},
      {"Tue Jan 0 03:04:05 UTC 2024", std::nullopt},
      {"2024-01-02T03:04:05Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_claim_timestamp(c.text), c.seconds);
  }
}

}  // namespace
}  // namespace qmh::service
