// The REST core's input rules: workspace IDs, change sets, paging.
#include <gtest/gtest.h>

#include <array>

#include "rest/api_error.h"
#include "rest/paging.h"
#include "rest/patch_mapping.h"
#include "rest/workspace/workspace_slug.h"

namespace qmh::service {
namespace {

TEST(WorkspaceSlug, TheFirstBrokenRuleWins) {
  struct Case {
    std::string slug;
    std::optional<SlugProblem> problem;
  };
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

constexpr std::array<PatchField, 3> kFields = {{
    {"name", "name", 10, true},
    {"city", "city", 5, false},
    {"username", "preferred_username", 20, true},
}};

TEST(PatchMapping, OnlyListedFieldsReachTheirColumns) {
  auto values = map_patch(nlohmann::json{{"name", "Ann"}, {"city", nullptr}, {"username", "ann"},
                                         {"row_version", 3}},
                          kFields);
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
      ADD_FAILURE() << "accepted";
    } catch (const ApiError& error) {
      EXPECT_EQ(error.status, 422);
      EXPECT_EQ(error.details["field"], c.field);
    }
  }
  EXPECT_NO_THROW(map_patch(nlohmann::json{{"name", "ääääääääää"}}, kFields));
}

TEST(Paging, LimitAndOffsetFromTheQuery) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> params;
    std::optional<Page> page;  // nullopt: 422
  };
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
  EXPECT_EQ(page_envelope(nlohmann::json::array({1, 2}), 7, {2, 4}),
            (nlohmann::json{{"items", {1, 2}}, {"total", 7}, {"limit", 2}, {"offset", 4}}));
}

}  // namespace
}  // namespace qmh::service
