// The ledger: members read and accountants write; every entry checked on
// create, update and post with the app's texts; the draft, posted and
// reversed steps; closed periods; account versions and defaults; fiscal
// months; statement totals over posted entries; the workspace boundary.
#include <algorithm>
#include <cstdio>
#include <map>

#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using AccountingTest = StandInTest;

const std::string kEntries = "/api/v1/journal-entries";

// Looks the accounts up by code because their ids are not fixed in the tests. A code that is
// missing gives an empty id through operator[], so a wrong code shows up as a refused entry and
// not as an exception here.
std::map<std::string, std::string> account_ids(const std::string& user = sample::kAccountantId) {
  std::map<std::string, std::string> ids;
  for (const auto& account : StandInTest::api().get("/api/v1/accounts", user).json()) ids[account["account_code"]] = account["id"];
  return ids;
}

// Asks the service for its ledger's date instead of reading the clock of the test, so that the
// entries and the service's open and closed periods are measured from the same day.
std::string today() { return StandInTest::api().control("POST", "ledger-today", nlohmann::json::object()).json()["today"]; }

// An empty date stands for the ledger's today. With post true the entry is posted as it is
// created; with false it stays a draft.
nlohmann::json entry(const nlohmann::json& lines, bool post = true, const std::string& date = "") {
  return {{"entry_date", date.empty() ? today() : date}, {"description", "Paid Rent"}, {"post", post}, {"lines", lines}};
}

nlohmann::json rent_lines(const std::string& cents_text = "25.00") {
  auto ids = account_ids();
  return nlohmann::json::array({{{"account_id", ids["6000"]}, {"debit", cents_text}, {"credit", "0.00"}, {"memo", nullptr}},
                                {{"account_id", ids["1010"]}, {"debit", "0.00"}, {"credit", cents_text}, {"memo", nullptr}}});
}

// Hands back the reply unchecked, since many callers expect a refusal. Where a later step needs
// the entry, the test has to check the status itself.
Reply create(const nlohmann::json& body, const std::string& user = sample::kAccountantId) {
  return StandInTest::api().send("POST", kEntries, user, body);
}

std::size_t entry_count() { return StandInTest::api().get(kEntries, sample::kReadOnlyId).json().size(); }

TEST_F(AccountingTest, MembersReadAndOnlyAccountantsWrite) {
  struct Case {
    const char* who;
    std::string user;
    int list_status;
    int create_status;
  };
  const Case cases[] = {
      {"read only", sample::kReadOnlyId, 200, 403},
      {"staff", sample::kStaffId, 200, 403},
      {"accountant", sample::kAccountantId, 200, 201},
      {"owner", sample::kOwnerId, 200, 201},
  };
  // The body is built anew for each role but is the same valid entry, so a 403 can come from
  // nothing but the role.
  for (const auto& c : cases) {
    EXPECT_EQ(api().get(kEntries, c.user).status, c.list_status) << c.who;
    EXPECT_EQ(create(entry(rent_lines()), c.user).status, c.create_status) << c.who;
  }
}

TEST_F(AccountingTest, AnEntryIsAnsweredInTwoDecimalTextAndNumberedInSequence) {
  // Sent with one decimal and expected back as "12.50": the answer is formatted from the amount
  // and does not echo the text received.
  auto first = create(entry(rent_lines("12.5"))).json();
  auto second = create(entry(rent_lines())).json();
  EXPECT_EQ(first["status"], "posted");
  EXPECT_EQ(first["lines"][0]["debit"], "12.50");
  EXPECT_EQ(first["lines"][1]["debit"], "0.00");
  EXPECT_TRUE(first["lines"][0]["memo"].is_null());
  // Drops the three-character prefix and compares the rest as numbers, so leading zeros do not
  // matter. The second entry must follow directly, with no number skipped between the two.
  int a = std::stoi(first["entry_number"].get<std::string>().substr(3));
  int b = std::stoi(second["entry_number"].get<std::string>().substr(3));
  EXPECT_EQ(b, a + 1);
  // The journal is listed oldest first, which puts the entry just made at the end.
  EXPECT_EQ(api().get(kEntries, sample::kReadOnlyId).json().back()["id"], second["id"]);
}

TEST_F(AccountingTest, TheLatestEntriesAreTheJournalsTailAndAskedForInRange) {
  // Three entries make sure that the journal has the last two places the test looks at, whatever
  // it held before.
  for (const char* cents : {"1.00", "2.00", "3.00"}) ASSERT_EQ(create(entry(rent_lines(cents))).status, 201);
  auto whole = api().get(kEntries, sample::kReadOnlyId).json();
  auto latest = api().get(kEntries + "?latest=2", sample::kReadOnlyId).json();
  ASSERT_EQ(latest.size(), 2u);
  EXPECT_EQ(latest[0], whole[whole.size() - 2]);
  EXPECT_EQ(latest[1], whole.back());
  // 200 is the largest number that may be asked for. A journal with fewer entries is answered
  // whole, hence the smaller of the two sizes.
  auto most = api().get(kEntries + "?latest=200", sample::kReadOnlyId).json();
  EXPECT_EQ(most.size(), std::min<std::size_t>(200, whole.size()));
  EXPECT_EQ(most.back(), whole.back());
  // Zero and 201 lie just outside the range. The empty value is refused as well and does not count
  // as leaving the parameter out.
  for (const char* refused : {"0", "201", "-1", "two", ""})
    EXPECT_EQ(api().get(kEntries + "?latest=" + refused, sample::kReadOnlyId).status, 422) << refused;
}

// Each row breaks one rule and expects the reason key and the message word for word, as clients
// may show either. Faults in the entry itself answer 422, while a closed period, a conflict with
// the state of the books, answers 409.
TEST_F(AccountingTest, EntriesAreRefusedWithTheAppsTexts) {
  auto ids = account_ids();
  // Amounts are taken as JSON values, so a row can send text, a number or null. The memo is left
  // out here, and the service has to do without it.
  auto line = [](const std::string& account, nlohmann::json debit, nlohmann::json credit) {
    return nlohmann::json{{"account_id", account}, {"debit", debit}, {"credit", credit}};
  };
  struct Case {
    const char* name;
    nlohmann::json body;
    int status;
    std::string reason;
    std::string message;
  };
  const Case cases[] = {
      {"no date", {{"description", "x"}, {"post", true}, {"lines", rent_lines()}}, 422, "validation.entryDate", "Choose the entry date."},
      {"blank description", {{"entry_date", today()}, {"description", "  "}, {"post", true}, {"lines", rent_lines()}}, 422, "validation.description", "Add a description."},
      {"one line", entry(nlohmann::json::array({line(ids["6000"], "5.00", "0.00")})), 422, "validation.twoLines", "An entry needs at least two lines."},
      {"a blank middle line keeps the numbers", entry({line(ids["6000"], "5.00", "0.00"), line("", nullptr, nullptr), line("nope", "0.00", "5.00")}), 422,
       "validation.lineAccount", "Choose an account on line 3."},
      {"an inactive account", entry({line(ids["6500"], "5.00", "0.00"), line(ids["1010"], "0.00", "5.00")}), 422, "validation.inactive", "Advertising is inactive."},
      {"a negative amount", entry({line(ids["6000"], -5, "0.00"), line(ids["1010"], "0.00", "5.00")}), 422, "validation.negative", "Line 1 has a negative amount."},
      {"both sides", entry({line(ids["6000"], "5.00", "5.00"), line(ids["1010"], "0.00", "0.00")}), 422, "validation.bothSides",
       "Line 1 has both a debit and a credit — use one per line."},
      {"no amount", entry({line(ids["6000"], "5.00", "0.00"), line(ids["1010"], "0.00", "0.00")}), 422, "validation.noAmount", "Line 2 needs a debit or a credit."},
      {"credits only", entry({line(ids["6000"], "0.00", "5.00"), line(ids["1010"], "0.00", "5.00")}), 422, "validation.noAmounts", "The entry has no amounts."},
      {"unbalanced", entry({line(ids["6000"], "5.00", "0.00"), line(ids["1010"], "0.00", "4.99")}), 422, "validation.unbalanced", "Debits and credits must be equal."},
      {"a third decimal", entry(rent_lines("12.345")), 422, "serviceErrors.amountFormat", "Amounts must be positive and have at most two decimals."},
      {"past the ceiling as text", entry(rent_lines("1000000000.01")), 422, "serviceErrors.amountCeiling", "Amounts must be at most 1,000,000,000.00."},
      {"past the ceiling as a number", entry({line(ids["6000"], 2e9, "0.00"), line(ids["1010"], "0.00", 2e9)}), 422, "serviceErrors.amountCeiling",
       "Amounts must be at most 1,000,000,000.00."},
      {"balanced but 10,000 lines", entry([&] {
         // 5,000 pairs of 1.00 against 1.00 balance at 5,000.00 on each side, with accounts and
         // amounts that are valid, so the limit of 200 lines is the one rule left to refuse the
         // entry.
         auto lines = nlohmann::json::array();
         for (int i = 0; i < 5000; ++i) {
           lines.push_back(line(ids["6000"], "1.00", "0.00"));
           lines.push_back(line(ids["1010"], "0.00", "1.00"));
         }
         return lines;
       }()),
       422, "serviceErrors.tooManyLines", "An entry can have at most 200 lines."},
      {"posted last year", entry(rent_lines(), true, std::to_string(std::stoi(today().substr(0, 4)) - 1) + "-06-15"), 409, "validation.closedPeriod",
       "That date falls in a closed period."},
  };
  // Counted after the table is built and again after the loop: a refused entry must not be stored,
  // not even as a draft.
  std::size_t before = entry_count();
  for (const auto& c : cases) {
    Reply reply = create(c.body);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.json()["details"].value("reason", ""), c.reason) << c.name;
    EXPECT_EQ(reply.json().value("message", ""), c.message) << c.name;
  }
  EXPECT_EQ(entry_count(), before);
}

// Walks entries through draft, posted and reversed and tries the steps that are not allowed from
// each. All the records are made first, because the rows share them and depend on the state that
// earlier rows leave behind.
TEST_F(AccountingTest, DraftsMovePostedEntriesOnlyReverseOnce) {
  // The middle of June of the year before: if today is 2031-03-02 this gives 2030-06-15, a date
  // the closed-period rows count on.
  std::string last_year = std::to_string(std::stoi(today().substr(0, 4)) - 1) + "-06-15";
  auto posted = create(entry(rent_lines())).json();
  auto draft = create(entry(rent_lines(), false)).json();
  // A draft may carry a date in a closed period; it is posting it that is refused. It can still be
  // deleted, which the last row does.
  auto closed_draft = create(entry(rent_lines(), false, last_year)).json();
  // Starts from 1.00 against 1.00 and adds a third line debiting another 1.00, so debits come to
  // 2.00 and credits to 1.00.
  auto unbalanced = rent_lines("1.00");
  unbalanced.push_back({{"account_id", account_ids()["1000"]}, {"debit", "1.00"}, {"credit", "0.00"}});
  auto path = [](const nlohmann::json& record, const std::string& rest = "") { return kEntries + "/" + record["id"].get<std::string>() + rest; };
  // Done ahead of the table since two rows need its outcome: the original must already be
  // reversed, and the reversal's own id is part of a path.
  auto reversal = api().send("POST", path(posted, "/reverse"), sample::kAccountantId, nlohmann::json{{"entry_date", today()}});
  ASSERT_EQ(reversal.status, 201) << reversal.body;
  EXPECT_EQ(reversal.json()["reverses_entry_id"], posted["id"]);
  EXPECT_EQ(reversal.json()["lines"][0]["credit"], "25.00");
  struct Case {
    const char* name;
    std::string method;
    std::string path;
    std::optional<nlohmann::json> body;
    int status;
    std::string error;
  };
  // The order of the rows matters. The draft is first refused a reversal, then edited, then
  // posted, and must still be a draft until that last step. The row reversing into a closed period
  // makes its own posted entry, because the first one is already reversed and would be refused as
  // illegal_transition before or instead of closed_period.
  const Case cases[] = {
      {"edit a posted entry", "PUT", path(posted), entry(rent_lines()), 409, "illegal_transition"},
      {"delete a posted entry", "DELETE", path(posted), std::nullopt, 409, "illegal_transition"},
      {"post a posted entry", "POST", path(posted, "/post"), std::nullopt, 409, "illegal_transition"},
      {"reverse it again", "POST", path(posted, "/reverse"), nlohmann::json{{"entry_date", today()}}, 409, "illegal_transition"},
      {"reverse the reversal", "POST", path(reversal.json(), "/reverse"), nlohmann::json{{"entry_date", today()}}, 409, "illegal_transition"},
      {"reverse a draft", "POST", path(draft, "/reverse"), nlohmann::json{{"entry_date", today()}}, 409, "illegal_transition"},
      {"post a draft of a closed period", "POST", path(closed_draft, "/post"), std::nullopt, 409, "closed_period"},
      {"reverse into a closed period", "POST", path(create(entry(rent_lines())).json(), "/reverse"), nlohmann::json{{"entry_date", last_year}}, 409, "closed_period"},
      {"edit an unbalanced draft", "PUT", path(draft), entry(unbalanced, false), 422, "validation_error"},
      {"edit a draft", "PUT", path(draft), entry(rent_lines("30.00"), false), 200, ""},
      {"post the draft", "POST", path(draft, "/post"), std::nullopt, 200, ""},
      {"delete the closed period's draft", "DELETE", path(closed_draft), std::nullopt, 204, ""},
  };
  for (const auto& c : cases) {
    Reply reply = api().send(c.method, c.path, sample::kAccountantId, c.body);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    // Rows that succeed leave the error empty and their body is not looked into; a 204 has none.
    if (!c.error.empty()) {
      EXPECT_EQ(reply.json().value("error", ""), c.error) << c.name;
    }
  }
  // The draft is posted by now and not yet reversed, so within its own workspace this step would
  // be open to it. From the other workspace it answers 404, as if the entry did not exist, and the
  // list there must not show the first entry either.
  const httplib::Headers in_northwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};
  EXPECT_EQ(api().send("POST", path(draft, "/reverse"), sample::kTwoWorkspacesId, nlohmann::json{{"entry_date", today()}}, in_northwind).status, 404);
  for (const auto& theirs : api().get(kEntries, sample::kTwoWorkspacesId, in_northwind).json()) EXPECT_NE(theirs["id"], posted["id"]);
}

// Follows one account through its versions: 1 as seeded, 2 after the first change, 3 after it is
// deactivated. Each write names the version it was based on.
TEST_F(AccountingTest, AccountsKeepTheirVersionCodesAndDefaults) {
  auto accounts = api().get("/api/v1/accounts", sample::kAccountantId).json();
  nlohmann::json rent, cash;
  for (const auto& account : accounts) {
    if (account["account_code"] == "6000") rent = account;
    if (account["account_code"] == "1000") cash = account;
  }
  auto put = [&](const nlohmann::json& body) { return api().send("PUT", "/api/v1/accounts/" + rent["id"].get<std::string>(), sample::kAccountantId, body); };
  nlohmann::json change = {{"name", "Lease"}, {"account_type", "expense"}, {"account_subtype", "operating_expense"}, {"account_code", "6000"}, {"parent_account_id", nullptr}, {"row_version", 1}};
  EXPECT_EQ(put(change).status, 200);
  // Version 1 is out of date after the change above, so an otherwise plain renaming is refused
  // with a conflict instead of overwriting the newer row.
  Reply stale = put({{"name", "Shop lease"}, {"row_version", 1}});
  EXPECT_EQ(stale.status, 409);
  EXPECT_EQ(stale.json()["error"], "concurrency_conflict");
  // These three name the current version 2, so they are refused for the code or name and not as
  // stale. The version 3 expected after deactivating shows that none of them counted as a change.
  EXPECT_EQ(put({{"account_code", "6100"}, {"row_version", 2}}).json()["details"]["reason"], "validation.codeTaken");
  EXPECT_EQ(put({{"name", "payroll"}, {"row_version", 2}}).json()["details"]["reason"], "validation.nameTaken");
  EXPECT_EQ(put({{"account_code", "61"}, {"row_version", 2}}).json()["details"]["reason"], "validation.codeFormat");
  Reply deactivated = api().send("POST", "/api/v1/accounts/" + rent["id"].get<std::string>() + "/deactivate", sample::kAccountantId);
  EXPECT_EQ(deactivated.json()["is_active"], false);
  EXPECT_EQ(deactivated.json()["row_version"], 3);
  // Sends nothing but the flag and the version. The name must still be "Lease" afterwards: fields
  // left out of an update keep their values.
  Reply back = put({{"is_active", true}, {"row_version", 3}});
  EXPECT_EQ(back.json()["is_active"], true) << back.body;
  EXPECT_EQ(back.json()["name"], "Lease");
  // Account 1000 is one of the defaults, and these must stay active; the refusal is a 422 with its
  // own text, not a version conflict.
  Reply refused = api().send("POST", "/api/v1/accounts/" + cash["id"].get<std::string>() + "/deactivate", sample::kAccountantId);
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.json()["message"], "Default accounts can’t be deactivated.");
}

// Uses an account of its own, so that it is certain to have no posted lines at the start. The type
// and subtype are open to change until the first posted entry and fixed from then on.
TEST_F(AccountingTest, AnAccountWithPostedLinesKeepsItsTypeAndSubtype) {
  Reply made = api().send("POST", "/api/v1/accounts", sample::kAccountantId,
                          nlohmann::json{{"account_code", "6990"}, {"name", "Type probe"}, {"account_type", "expense"}, {"account_subtype", "operating_expense"}});
  ASSERT_EQ(made.status, 201) << made.body;
  std::string id = made.json()["id"];
  std::int64_t version = made.json()["row_version"];
  // Adds the latest known version to each change and moves on only after a 200. Without this the
  // second update would fail as stale, and its 409 would hide whether the type was locked.
  auto put = [&](nlohmann::json body) {
    body["row_version"] = version;
    Reply reply = api().send("PUT", "/api/v1/accounts/" + id, sample::kAccountantId, body);
    if (reply.status == 200) version = reply.json()["row_version"];
    return reply;
  };
  auto lines = nlohmann::json::array({{{"account_id", id}, {"debit", "5.00"}, {"credit", "0.00"}},
                                      {{"account_id", account_ids()["1010"]}, {"debit", "0.00"}, {"credit", "5.00"}}});
  // Lines of a draft report nowhere yet.
  ASSERT_EQ(create(entry(lines, false)).status, 201);
  // Accepted while the account has draft lines alone. It also sets the subtype that is locked in
  // by the posting below, which is why the table tries to go back to operating_expense.
  EXPECT_EQ(put({{"account_subtype", "other_expense"}}).status, 200);
  ASSERT_EQ(create(entry(lines)).status, 201);
  struct Case {
    const char* name;
    nlohmann::json change;
    int status;
  };
  // Sending the locked type and subtype unchanged is accepted, so the service has to compare
  // values and not merely notice that the fields are present. A new name remains possible
  // throughout.
  const Case cases[] = {
      {"another type", {{"account_type", "income"}, {"account_subtype", "other_income"}}, 409},
      {"another subtype", {{"account_subtype", "operating_expense"}}, 409},
      {"the same type sent again", {{"account_type", "expense"}, {"account_subtype", "other_expense"}}, 200},
      {"a new name", {{"name", "Type probe renamed"}}, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = put(c.change);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    // A stale version would answer 409 too; the reason tells the two apart.
    if (c.status == 409) EXPECT_EQ(reply.json()["details"]["reason"], "serviceErrors.typeLocked");
  }
  // Read back as another user to show that the refused changes left the stored subtype alone.
  auto stored = api().get("/api/v1/accounts", sample::kReadOnlyId).json();
  for (const auto& account : stored)
    if (account["id"] == id) EXPECT_EQ(account["account_subtype"], "other_expense");
}

TEST_F(AccountingTest, FiscalMonthsAreWholeAndNeverOverlap) {
  // Works in the calendar year after today's, so 2031-03-02 leads to FY2032.
  int next = std::stoi(today().substr(0, 4)) + 1;
  auto year = api().send("POST", "/api/v1/fiscal/years", sample::kAccountantId, nlohmann::json{{"year_label", "FY" + std::to_string(next)}, {"start_month", 1}});
  ASSERT_EQ(year.status, 201) << year.body;
  std::string id = year.json()["id"];
  auto period = [&](const std::string& start, const std::string& end, const std::string& of) {
    return api().send("POST", "/api/v1/fiscal/periods", sample::kAccountantId, nlohmann::json{{"fiscal_year_id", of}, {"period_start", start}, {"period_end", end}});
  };
  std::string y = std::to_string(next);
  // Borrows the dates of a period that is already there, to ask for them a second time under the
  // new year.
  auto seeded = api().get("/api/v1/fiscal/periods", sample::kReadOnlyId).json().front();
  struct Case {
    const char* name;
    // Holds the reply itself, not a request: the calls go out while the table is being built.
    // Elements in braces are evaluated from first to last, so "January again" does come after
    // "January".
    Reply reply;
    int status;
    std::string reason;
  };
  // Repeating a month answers 201 like the first time, so a client can send it again after a lost
  // reply. The taken label differs from the stored one by a leading space and lower case, and must
  // still be recognised as the same.
  const Case cases[] = {
      {"January", period(y + "-01-01", y + "-01-31", id), 201, ""},
      {"January again", period(y + "-01-01", y + "-01-31", id), 201, ""},
      {"half a month", period(y + "-02-01", y + "-02-14", id), 422, "serviceErrors.periodNotInYear"},
      {"a month of a seeded year", period(seeded["period_start"], seeded["period_end"], id), 422, "validation.yearOverlap"},
      {"an unknown year", period(y + "-03-01", y + "-03-31", "nope"), 422, "serviceErrors.periodNotInYear"},
      {"a taken label", api().send("POST", "/api/v1/fiscal/years", sample::kAccountantId, nlohmann::json{{"year_label", " fy" + y}, {"start_month", 1}}), 422,
       "validation.yearLabelTaken"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.reply.status, c.status) << c.name << ": " << c.reply.body;
    if (!c.reason.empty()) {
      EXPECT_EQ(c.reply.json()["details"].value("reason", ""), c.reason) << c.name;
    }
  }
}

TEST_F(AccountingTest, AYearIsWholeOnceItsFirstMonthIsMade) {
  int next = std::stoi(today().substr(0, 4)) + 1;
  // Keeps the order in which the service lists the periods. The checks on the first and last month
  // below therefore also expect that list to run by date.
  auto months_of = [&](const std::string& year_id) {
    std::vector<std::string> starts;
    for (const auto& period : api().get("/api/v1/fiscal/periods", sample::kReadOnlyId).json())
      if (period["fiscal_year_id"] == year_id) starts.push_back(period["period_start"]);
    return starts;
  };
  // Gives back an empty id if the year was refused; the failed expectation is reported and the
  // calls that use the id then fail in turn.
  auto new_year = [&](const std::string& label, int start_month) {
    auto year = api().send("POST", "/api/v1/fiscal/years", sample::kAccountantId, nlohmann::json{{"year_label", label}, {"start_month", start_month}});
    EXPECT_EQ(year.status, 201) << year.body;
    return year.json().value("id", "");
  };
  auto period = [&](const std::string& of, int year, int month) {
    // Room for the ten characters of a date and the closing zero.
    char start[11], end[11];
    // A period must end on the month's last day. The plain four-year rule is enough for leap years
    // from 1901 to 2099.
    int last = month == 2 ? (year % 4 == 0 ? 29 : 28) : (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
    std::snprintf(start, sizeof start, "%04d-%02d-01", year, month);
    std::snprintf(end, sizeof end, "%04d-%02d-%02d", year, month, last);
    return api().send("POST", "/api/v1/fiscal/periods", sample::kAccountantId,
                      nlohmann::json{{"fiscal_year_id", of}, {"period_start", start}, {"period_end", end}});
  };

  // A client cut off after its first month still leaves the whole year, from July to June.
  std::string cut = new_year("FY-cut", 7);
  // July is the one month sent, yet twelve are expected: from July of next year to June of the
  // year after.
  ASSERT_EQ(period(cut, next, 7).status, 201);
  auto months = months_of(cut);
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months.front(), std::to_string(next) + "-07-01");
  EXPECT_EQ(months.back(), std::to_string(next + 1) + "-06-01");

  // A client sending every month sees each answered with that month, and no month twice.
  std::string whole = new_year("FY-whole", 7);
  // Counts on from July, month index 6. For k = 0 that is month 7 of next + 2, for k = 5 month 12;
  // k = 6 gives 12 / 12 = 1 and so month 1 of next + 3, and k = 11 gives month 6. Starting two
  // years on keeps clear of the months made above.
  for (int k = 0; k < 12; ++k) {
    int year = next + 2 + (6 + k) / 12, month = (6 + k) % 12 + 1;
    Reply reply = period(whole, year, month);
    ASSERT_EQ(reply.status, 201) << k << ": " << reply.body;
    // Compares the "YYYY-MM" part, putting in the zero by hand for the months before October.
    EXPECT_EQ(reply.json()["period_start"].get<std::string>().substr(0, 7), std::to_string(year) + (month < 10 ? "-0" : "-") + std::to_string(month));
  }
  EXPECT_EQ(months_of(whole).size(), 12u);
  // A month of the year already made is done; a thirteenth month is still no month of it.
  EXPECT_EQ(period(whole, next + 3, 6).status, 201);
  // July of next + 3 would be the thirteenth month, one past the June that ends this year.
  EXPECT_EQ(period(whole, next + 3, 7).status, 422);
}

// Measures the reports before and after, because the sample data brings totals of its own and just
// the difference is known.
TEST_F(AccountingTest, TotalsCountPostedEntriesOnTheirNormalSides) {
  std::string day = today();
  std::string start = day.substr(0, 4) + "-01-01";
  auto pl = [&] { return api().get("/api/v1/reports/profit-and-loss?start_date=" + start + "&end_date=" + day, sample::kReadOnlyId).json(); };
  auto sheet = [&] { return api().get("/api/v1/reports/balance-sheet?as_of_date=" + day, sample::kReadOnlyId).json(); };
  auto before = pl();
  // Turns the text into whole cents so that sums compare exactly. Rounding is needed: 0.29 * 100
  // comes out a little under 29 in floating point, and cutting it off would give 28.
  auto cents = [](const nlohmann::json& text) { return std::llround(std::stod(text.get<std::string>()) * 100); };
  // One entry is posted and one left as a draft. If drafts counted, the expense would grow by
  // 124.00 and not by 25.00.
  create(entry(rent_lines("25.00")));
  create(entry(rent_lines("99.00"), false));
  auto after = pl();
  // An expense grows on its debit side, so the total rises by 2,500 cents while net income falls
  // by the same amount.
  EXPECT_EQ(cents(after["total_expense"]) - cents(before["total_expense"]), 2500);
  EXPECT_EQ(cents(after["net_income"]) - cents(before["net_income"]), -2500);
  auto totals = sheet();
  // The balance sheet has to balance to the cent, including the entry just posted. The whole
  // report is printed if it does not.
  EXPECT_EQ(cents(totals["total_assets"]), cents(totals["total_liabilities"]) + cents(totals["total_equity"])) << totals.dump();
  // The date has no default; leaving it out is refused, not read as today.
  EXPECT_EQ(api().get("/api/v1/reports/balance-sheet", sample::kReadOnlyId).status, 422);
}

}  // namespace
}  // namespace qmh::service::testing
