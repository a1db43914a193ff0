// The REST core's input rules: workspace IDs, change sets, paging, the
// nesting of request JSON, money text, what an activity entry keeps.
#include <gtest/gtest.h>

#include <array>

#include "http/request_json.h"
#include "rest/activity_diff.h"
#include "rest/api_error.h"
#include "rest/money.h"
#include "rest/paging.h"
#include "rest/patch_mapping.h"
#include "rest/workspace/workspace_slug.h"

namespace qmh::service {
namespace {

// Depth counts the brackets around the inner text: nested(2) gives [[1]].
std::string nested(std::size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(RequestJson, NestingIsBoundedBeforeParsing) {
  struct Case {
    const char* name;
    std::string text;
    bool parsed;
  };
  // 64 levels pass and 65 do not, though both are valid JSON. The 200 brackets inside a text would
  // break the bound if they were counted, and so would those after the escaped quote if it were
  // taken for the text's end. With 70 closing brackets first, a depth allowed to fall below zero
  // would stand at only -5 after the 65 that open.
  const Case cases[] = {
      {"an object", R"({"a": [1, {"b": null}]})", true},
      {"64 levels", nested(64), true},
      {"65 levels", nested(65), false},
      {"100,000 levels, cut off", std::string(100000, '['), false},
      {"65 levels of objects", [] {
         // An object needs a key before its value, so each level adds {"a": and the innermost
         // value is 1.
         std::string text;
         for (int i = 0; i < 65; ++i) text += "{\"a\":";
         return text + "1" + std::string(65, '}');
       }(), false},
      {"brackets inside a text do not count", "[\"" + std::string(200, '[') + "\"]", true},
      {"an escaped quote does not end the text", "[\"\\\"" + std::string(200, '{') + "\"]", true},
      {"closing brackets do not earn depth", std::string(70, ']') + nested(65), false},
      {"not JSON", "{\"a\": }", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse_request_json(c.text).has_value(), c.parsed);
  }
}

TEST(Money, DollarTextOfAnyStockValue) {
  // The cast on the first factor makes the whole product 128 bits wide. One such product is worth
  // 9223371999907766280 cents, which just fits in int64; two do not. The small amounts show that
  // cents are padded to two digits and a zero stands before the point.
  const std::pair<__int128, const char*> cases[] = {
      {0, "0.00"},
      {5, "0.05"},
      {18999, "189.99"},
      {1402280, "14022.80"},
      // Two products of 92,233,720 units at 999,999,999.99: past int64.
      {static_cast<__int128>(92233720) * 99999999999 * 2, "184467439998155325.60"},
  };
  for (const auto& [cents, text] : cases) EXPECT_EQ(dollars_text(cents), text);
}

TEST(ActivityDiff, ValuesAreCutAndFieldsStayNamed) {
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "\xc3\xa9";  // é, two bytes each
  nlohmann::json big_list = nlohmann::json::array();
  // As JSON this is 100 quoted words of 9 bytes, 99 commas and 2 brackets, 1001 bytes in all. The
  // list is not shortened but replaced whole by a note of that size.
  for (int i = 0; i < 100; ++i) big_list.push_back("section");
  nlohmann::json diff = {{"before", {{"phone", "555-0100"}, {"notes", accents}, {"pages", big_list}}},
                         {"after", {{"phone", "555-0199"}, {"notes", nullptr}, {"pages", nlohmann::json::array()}}}};
  auto kept = bounded_activity_diff(diff);
  EXPECT_EQ(kept["before"]["phone"], "555-0100");
  EXPECT_EQ(kept["after"]["pages"], nlohmann::json::array());
  EXPECT_EQ(kept["before"]["pages"], nlohmann::json({{"truncated", true}, {"bytes", big_list.dump().size()}}));
  // The 300 accents take 600 bytes. The first 256 bytes hold 128 whole ones, and the mark for the
  // cut adds three bytes after them.
  std::string notes = kept["before"]["notes"];
  // Cut on a whole character, marked as cut.
  EXPECT_EQ(notes, accents.substr(0, 256) + "\xe2\x80\xa6");
  EXPECT_TRUE(kept["after"]["notes"].is_null());

  nlohmann::json many = nlohmann::json::object();
  // More fields than an entry keeps, so the count left must be exactly the bound. This works only
  // while kActivityFields is no more than 100.
  for (int i = 0; i < 100; ++i) many["field" + std::to_string(i)] = i;
  EXPECT_EQ(bounded_activity_diff({{"before", many}, {"after", many}})["after"].size(), kActivityFields);
}

TEST(WorkspaceSlug, TheFirstBrokenRuleWins) {
  struct Case {
    std::string slug;
    // nullopt means the slug is accepted.
    std::optional<SlugProblem> problem;
  };
  // Some slugs break several rules to pin the order of the checks. 63 letters and a capital A are
  // too long before they are wrong in characters, and shop'-- is refused for its quote before its
  // hyphens. With admins accepted, a reserved name counts only as the whole slug.
  const Case cases[] = {
      {"shop-2", std::nullopt},
      {std::string(63, 'a'), std::nullopt},
      {"", SlugProblem::empty},
      {std::string(64, 'a'), SlugProblem::too_long},
      {std::string(63, 'a') + "A", SlugProblem::too_long},
      {"Shop", SlugProblem::characters},
      {"shop_1", SlugProblem::characters},
      {"shop'--", SlugProblem::characters},
      {"-shop", SlugProblem::edge_hyphen},
      {"shop-", SlugProblem::edge_hyphen},
      {"my--shop", SlugProblem::double_hyphen},
      {"admin", SlugProblem::reserved},
      {"qmh-master", SlugProblem::reserved},
      {"admins", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slug);
    EXPECT_EQ(slug_problem(c.slug), c.problem);
  }
}

// Each entry gives the JSON key, the column, the limit in characters and whether a value is
// required. The username entry has a key unlike its column, so a mix-up of the two shows.
constexpr std::array<PatchField, 3> kFields = {{
    {"name", "name", 10, true},
    {"city", "city", 5, false},
    {"username", "preferred_username", 20, true},
}};

TEST(PatchMapping, OnlyListedFieldsReachTheirColumns) {
  // Four keys go in and three values come out: row_version is passed over without an error, while
  // other unlisted keys are refused, as the next test shows.
  auto values = map_patch(nlohmann::json{{"name", "Ann"}, {"city", nullptr}, {"username", "ann"},
                                         {"row_version", 3}},
                          kFields);
  // Must stop the test before the lookups below: operator[] creates a missing column as nullopt,
  // the very value expected for city.
  ASSERT_EQ(values.size(), 3u);
  std::map<std::string, std::optional<std::string>> by_column;
  for (const auto& value : values) by_column[value.column] = value.value;
  EXPECT_EQ(by_column["name"], "Ann");
  EXPECT_EQ(by_column["city"], std::nullopt);
  EXPECT_EQ(by_column["preferred_username"], "ann");
}

TEST(PatchMapping, RefusesWhatIsNotOnTheList) {
  struct Case {
    const char* name;
    nlohmann::json body;
    const char* field;
  };
  // 12345 would fit city's limit of 5 and is refused for its type; Bangor, with 6 letters, is
  // refused for its length. A required field that holds only spaces and tabs counts as blank.
  const Case cases[] = {
      {"unknown field", {{"role", "owner"}}, "role"},
      {"column name of a listed field", {{"preferred_username", "x"}}, "preferred_username"},
      {"SQL as the key", {{"name = 'x'; --", "y"}}, "name = 'x'; --"},
      {"required set to null", {{"name", nullptr}}, "name"},
      {"required but blank", {{"name", " \t"}}, "name"},
      {"number", {{"city", 12345}}, "city"},
      {"object", {{"city", {{"a", 1}}}}, "city"},
      {"over the limit", {{"city", "Bangor"}}, "city"},
      {"limit counted in characters", {{"name", "ääääääääääx"}}, "name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      map_patch(c.body, kFields);
      // Reached only when map_patch returns. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const ApiError& error) {
      EXPECT_EQ(error.status, 422);
      // The error names the key as the client sent it, even when that key is a column name or a
      // piece of SQL.
      EXPECT_EQ(error.details["field"], c.field);
    }
  }
  // Ten characters but 20 bytes in UTF-8, accepted under a limit of 10; the eleventh character in
  // the case above tips it over.
  EXPECT_NO_THROW(map_patch(nlohmann::json{{"name", "ääääääääää"}}, kFields));
}

TEST(Paging, LimitAndOffsetFromTheQuery) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> params;
    std::optional<Page> page;  // nullopt: 422
  };
  // A limit that is too large is lowered to 200, but zero, negative and unreadable values are
  // refused, not corrected. The whole value must be a number, so 10abc fails, and one too long for
  // 64 bits is refused instead of being lowered.
  const Case cases[] = {
      {{}, Page{50, 0}},
      {{{"limit", "10"}, {"offset", "30"}}, Page{10, 30}},
      {{{"limit", "1000"}}, Page{200, 0}},
      {{{"limit", "0"}}, std::nullopt},
      {{{"limit", "-5"}}, std::nullopt},
      {{{"offset", "-1"}}, std::nullopt},
      {{{"limit", "10abc"}}, std::nullopt},
      {{{"limit", ""}}, std::nullopt},
      {{{"offset", "1; DROP TABLE users"}}, std::nullopt},
      {{{"limit", "99999999999999999999"}}, std::nullopt},
  };
  for (const auto& c : cases) {
    httplib::Request request;
    std::string trace;
    for (const auto& [key, value] : c.params) {
      request.params.emplace(key, value);
      trace += key + "=" + value + " ";
    }
    SCOPED_TRACE(trace);
    if (c.page) {
      Page page = page_of(request);
      EXPECT_EQ(page.limit, c.page->limit);
      EXPECT_EQ(page.offset, c.page->offset);
    } else {
      EXPECT_THROW(page_of(request), ApiError);
    }
  }
  // The total of 7 is passed on as given, not counted from the two items; limit and offset repeat
  // the page.
  EXPECT_EQ(page_envelope(nlohmann::json::array({1, 2}), 7, {2, 4}),
            (nlohmann::json{{"items", {1, 2}}, {"total", 7}, {"limit", 2}, {"offset", 4}}));
}

}  // namespace
}  // namespace qmh::service
