/*
 * Tests the GInputStream over an http::Exchange with both ends running: a Producer thread offers
 * the body in pieces while a ViewReader pulls it asynchronously on a GLib main loop in the test's
 * own thread. A body must arrive whole and in order, a failed transfer must show as a read error
 * and not as an end, and cancelling or closing early must cancel the exchange.
 */
#include "app/exchange_input_stream.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace qmh::app {
namespace {

using http::Exchange;

// What a reader of the stream saw: the bytes, and the error that ended it if one did.
struct ReadOutcome {
  std::string bytes;
  int error_code = -1;  // a GIOErrorEnum, or -1 when the stream ended
};

// Reads as the web view does: asynchronously, 8 KiB at a time, until the end or an error.
class ViewReader {
 public:
  ViewReader(GInputStream* stream, GCancellable* cancellable) : stream_(stream), cancellable_(cancellable) {}

  ReadOutcome run() {
    loop_ = g_main_loop_new(nullptr, FALSE);
    // The completion has to come from the running loop: a quit before g_main_loop_run would be
    // lost and the run would never return.
    read_next();
    g_main_loop_run(loop_);
    g_main_loop_unref(loop_);
    return outcome_;
  }

 private:
  void read_next() {
    g_input_stream_read_async(stream_, buffer_, sizeof buffer_, G_PRIORITY_DEFAULT, cancellable_, &ViewReader::done,
                              this);
  }
  static void done(GObject* source, GAsyncResult* result, gpointer data) {
    auto* self = static_cast<ViewReader*>(data);
    GError* error = nullptr;
    gssize got = g_input_stream_read_finish(G_INPUT_STREAM(source), result, &error);
    // A positive count starts the next read, 0 is the end and -1 comes with an error; the last two
    // quit the loop. One read is pending at a time, so buffer_ can be reused.
    if (got > 0) {
      self->outcome_.bytes.append(self->buffer_, static_cast<std::size_t>(got));
      return self->read_next();
    }
    if (error) {
      EXPECT_EQ(error->domain, G_IO_ERROR);
      self->outcome_.error_code = error->code;
      g_error_free(error);
    }
    g_main_loop_quit(self->loop_);
  }

  GInputStream* stream_;
  GCancellable* cancellable_;
  GMainLoop* loop_ = nullptr;
  ReadOutcome outcome_;
  char buffer_[8192];
};

ReadOutcome read_like_the_view(GInputStream* stream, GCancellable* cancellable = nullptr) {
  return ViewReader(stream, cancellable).run();
}

// The client's side of an exchange: offers the body in pieces from its own thread, waiting whenever the
// exchange's buffer is full, as the transfer pauses until a read drains it.
class Producer {
 public:
  explicit Producer(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {
    exchange_->publish_head({200, "OK", "https://api.example/x", {}});
  }
  // The thread uses the members below, so it must end before they go; destroying a joinable
  // std::thread would also terminate the program.
  ~Producer() {
    if (thread_.joinable()) thread_.join();
  }

  // Call once per producer: assigning to thread_ while it is still joinable calls std::terminate.
  void send(std::string body, std::size_t piece, bool fail_at_end = false) {
    thread_ = std::thread([this, body = std::move(body), piece, fail_at_end] {
      for (std::size_t at = 0; at < body.size();) {
        const std::size_t size = std::min(piece, body.size() - at);
        // A refused piece counts as not taken at all: `at` stays where it is and the same bytes
        // are offered again after the wake-up.
        if (!exchange_->offer_body(body.data() + at, size, [this] { resumed(); })) {
          wait_for_resume();
          continue;
        }
        at += size;
      }
      if (fail_at_end) exchange_->fail_with("the connection was reset");
      else exchange_->finish();
    });
  }

 private:
  void resumed() {
    std::lock_guard lock(mutex_);
    resume_ = true;
    wake_.notify_one();
  }
  void wait_for_resume() {
    std::unique_lock lock(mutex_);
    // The flag keeps a resume that arrives between the refused offer and this wait, which a bare
    // notify would lose. Clearing it afterwards makes the next refusal wait anew.
    wake_.wait(lock, [this] { return resume_ || exchange_->cancelled(); });
    resume_ = false;
  }

  std::shared_ptr<Exchange> exchange_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool resume_ = false;
};

std::string pattern(std::size_t size) {
  std::string bytes(size, '\0');
  // i * 131 alone would repeat every 256 bytes; adding i / 7 stretches that to 896, so a lost or
  // repeated 8 KiB block changes what follows.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
  return bytes;
}

class ExchangeInputStreamTest : public testing::TestWithParam<std::size_t> {};

TEST_P(ExchangeInputStreamTest, GivesTheWholeBodyInOrderThroughPausesOfTheTransfer) {
  auto exchange = std::make_shared<Exchange>(64 * 1024);
  Producer producer(exchange);
  const std::string body = pattern(GetParam());
  // The odd piece size is no multiple of the reader's 8192 bytes, so the edges of pieces and reads
  // do not line up.
  producer.send(body, 16 * 1024 + 3);
  GInputStream* stream = exchange_input_stream_new(exchange);
  ReadOutcome outcome = read_like_the_view(stream);
  g_object_unref(stream);
  EXPECT_EQ(outcome.error_code, -1);
  EXPECT_EQ(outcome.bytes.size(), body.size());
  EXPECT_TRUE(outcome.bytes == body);
}

// An empty body, a single byte, exactly one read buffer, one byte more than that, and a body far
// larger than the 64 KiB given to the exchange.
INSTANTIATE_TEST_SUITE_P(BodySizes, ExchangeInputStreamTest,
                         testing::Values(0, 1, 8192, 8193, 3 * 1024 * 1024 + 17));

TEST(ExchangeInputStream, ATransferThatBreaksOffFailsTheReadInsteadOfEndingIt) {
  auto exchange = std::make_shared<Exchange>(64 * 1024);
  Producer producer(exchange);
  producer.send(pattern(100 * 1024), 4096, /*fail_at_end=*/true);
  GInputStream* stream = exchange_input_stream_new(exchange);
  ReadOutcome outcome = read_like_the_view(stream);
  g_object_unref(stream);
  EXPECT_EQ(outcome.error_code, G_IO_ERROR_FAILED);
}

TEST(ExchangeInputStream, ACancelledReadDropsTheRestOfTheBody) {
  auto exchange = std::make_shared<Exchange>(64 * 1024);
  exchange->publish_head({200, "OK", "https://api.example/x", {}});
  GInputStream* stream = exchange_input_stream_new(exchange);
  GCancellable* cancellable = g_cancellable_new();
  // The body never comes: the read waits until it is cancelled.
  g_timeout_add(
      20, [](gpointer data) { g_cancellable_cancel(G_CANCELLABLE(data)); return G_SOURCE_REMOVE; }, cancellable);
  // The timer fires on the default main context, which this call's loop runs. It holds no
  // reference to the cancellable, so the unref has to wait until the read has ended.
  ReadOutcome outcome = read_like_the_view(stream, cancellable);
  EXPECT_EQ(outcome.error_code, G_IO_ERROR_CANCELLED);
  EXPECT_TRUE(exchange->cancelled());
  g_object_unref(cancellable);
  g_object_unref(stream);
}

TEST(ExchangeInputStream, ClosingBeforeTheEndDropsTheRestButNotAfterIt) {
  auto unread = std::make_shared<Exchange>(64 * 1024);
  unread->publish_head({200, "OK", "https://api.example/x", {}});
  GInputStream* stream = exchange_input_stream_new(unread);
  EXPECT_TRUE(g_input_stream_close(stream, nullptr, nullptr));
  EXPECT_TRUE(unread->cancelled());
  g_object_unref(stream);

  auto read = Exchange::completed({200, "OK", "https://api.example/x", {}}, "all of it");
  stream = exchange_input_stream_new(read);
  EXPECT_EQ(read_like_the_view(stream).bytes, "all of it");
  // Dropping the stream closes it; after a complete read that must not count as a cancel.
  g_object_unref(stream);
  EXPECT_FALSE(read->cancelled());
}

}  // namespace
}  // namespace qmh::app
