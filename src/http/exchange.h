#pragma once
// One request of the page with its redirects and its response: the head
// once it is known, then the body chunk by chunk. Safe to use from any
// thread; answers run on the client's worker thread or on the caller's.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"

namespace qmh::http {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct ResponseHead {
  long status = 0;
  std::string status_text;
  std::string url;  // the address that answered, after redirects
  Headers headers;
};

// The next piece of the body, or nullopt once it has all been read.
using BodyChunk = std::optional<std::string>;

// What went wrong, for a caller that must not pass the client's text on
// (it names the address, query included).
enum class FailureKind { unreachable, timed_out, refused, cancelled };

class Exchange {
 public:
  using HeadAnswer = std::function<void(Result<ResponseHead>)>;
  using ChunkAnswer = std::function<void(Result<BodyChunk>)>;
  // Called (without the lock held) when reading drained a paused body.
  using Resume = std::function<void()>;

  // An exchange whose answer is already complete (a "data:" address).
  static std::shared_ptr<Exchange> completed(ResponseHead head, std::string body);

  explicit Exchange(std::size_t buffer_limit) : buffer_limit_(buffer_limit) {}

  void await_head(HeadAnswer answer);
  void read(ChunkAnswer answer);
  // Drops the request or the rest of its body; waiting calls fail.
  void cancel();
  bool cancelled() const;
  // Meaningful once a call has failed.
  FailureKind failure_kind() const;

  // For the client's worker thread.
  void publish_head(ResponseHead head);
  // False when the buffer is full: the transfer pauses until read drains it.
  bool offer_body(const char* data, std::size_t size, Resume resume);
  void finish();
  void fail_with(std::string error, FailureKind kind = FailureKind::unreachable);

 private:
  enum class Phase { waiting, streaming, finished, failed, cancelled };

  mutable std::mutex mutex_;
  Phase phase_ = Phase::waiting;
  std::optional<ResponseHead> head_;
  std::string error_;
  FailureKind failure_kind_ = FailureKind::unreachable;
  std::string buffer_;
  std::size_t buffer_limit_;
  Resume resume_;
  HeadAnswer head_answer_;
  ChunkAnswer chunk_answer_;
};

}  // namespace qmh::http
