/*
 * Runs CommandWorkers on its real workers with command bodies the test can hold back. A shared
 * future blocks print_pdf while the other commands must still answer, and promises filled by the
 * responders bring the answers back to the test. The gate has to open before the workers are
 * destroyed, since their destructor waits for the calls already taken.
 */
#include "bridge/command_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

namespace qmh::bridge {
namespace {

using namespace std::chrono_literals;

// print_pdf holds until released; the other commands answer at once.
class GatedCommands : public NativeCommands {
 public:
  Result<PrintLabelsResult> print_labels(const std::vector<std::string>& paths) override {
    return PrintLabelsResult{static_cast<std::uint32_t>(paths.size()), static_cast<std::uint32_t>(paths.size()), {}};
  }
  Result<SaveCsvResult> save_csv_to_downloads(AppHandle, const std::string& filename, const std::string&) override {
    return SaveCsvResult{filename};
  }
  Status print_pdf(const std::string&) override {
    // Counts the calls inside this body at one moment; a count of 2 means that two ran together,
    // and the flag then stays set.
    const int running = ++pdf_running;
    overlapped = overlapped || running > 1;
    // Once released, the shared future stays ready, so the second call passes without a new
    // signal.
    release.wait();
    --pdf_running;
    return done();
  }
  std::shared_future<void> release;
  std::atomic<int> pdf_running{0};
  std::atomic<bool> overlapped{false};
};

Invocation call(const std::string& name, nlohmann::json args, std::promise<std::string>& answer) {
  // The promise is held by reference and must outlive the call; a second answer would make
  // set_value throw.
  return Invocation{name, std::move(args), AppHandle{}, [&answer](Result<std::string> result) {
                      answer.set_value(result.ok() ? result.value() : "error: " + result.error());
                    }};
}

TEST(CommandWorkers, ACommandThatHoldsBlocksOnlyItsOwnLaterCalls) {
  GatedCommands commands;
  std::promise<void> gate;
  commands.release = gate.get_future().share();
  // Declared outside the block, so they outlive the workers whose responders write to them.
  std::promise<std::string> first_pdf, second_pdf, labels, csv;
  {
    CommandWorkers workers(commands);
    ASSERT_TRUE(workers.run(call("print_pdf", {{"path", "/a.pdf"}}, first_pdf)));
    ASSERT_TRUE(workers.run(call("print_pdf", {{"path", "/b.pdf"}}, second_pdf)));
    ASSERT_TRUE(workers.run(call("print_labels", {{"paths", {"/1.png"}}}, labels)));
    ASSERT_TRUE(workers.run(call("save_csv_to_downloads", {{"filename", "r.csv"}, {"contents", ""}}, csv)));

    auto labels_answer = labels.get_future();
    auto csv_answer = csv.get_future();
    // Both answers must arrive while the gate is still shut, which shows that the held print_pdf
    // does not block the other workers.
    ASSERT_EQ(labels_answer.wait_for(5s), std::future_status::ready);
    ASSERT_EQ(csv_answer.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(labels_answer.get(), R"({"printed":1,"total":1,"errors":[]})");
    EXPECT_EQ(csv_answer.get(), R"({"savedPath":"r.csv"})");
    // A zero wait only polls: the first print_pdf must still be unanswered here.
    EXPECT_EQ(first_pdf.get_future().wait_for(0s), std::future_status::timeout);

    gate.set_value();
    // Both PDF calls share one worker, so the second answer also means the first has finished.
    EXPECT_EQ(second_pdf.get_future().get(), "null");
  }
  // Read after the workers are gone, when no body can change it any more.
  EXPECT_FALSE(commands.overlapped);
}

TEST(CommandWorkers, OtherNamesAreLeftToTheCaller) {
  GatedCommands commands;
  CommandWorkers workers(commands);
  bool answered = false;
  for (const char* name : {"print_label", "plugin:app|version", ""}) {
    // The name is refused before anything is queued, so the responder is dropped uncalled and a
    // plain bool is enough.
    EXPECT_FALSE(workers.run(Invocation{name, nlohmann::json::object(), AppHandle{},
                                        [&answered](Result<std::string>) { answered = true; }}))
        << name;
  }
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace qmh::bridge
