/*
 * Hands a response from the thread that receives it to the one that reads it, whichever side comes
 * first. A request for the head or for a chunk is answered at once if possible, otherwise its
 * callback is parked until the producer delivers, ends or fails. mutex_ guards the shared state,
 * and callbacks are moved out under it but called after unlocking, so they may call back into the
 * exchange. The producer's calls take effect only in the phases they belong to, while cancel
 * overrides even a finished one.
 */
#include "http/exchange.h"

namespace qmh::http {

namespace {
constexpr const char* kCancelled = "request cancelled";
constexpr const char* kReadPending = "a body read is already pending";
}  // namespace

std::shared_ptr<Exchange> Exchange::completed(ResponseHead head, std::string body) {
  // The size is taken before the body is moved away. No lock is needed, as no other thread has the
  // pointer yet.
  auto exchange = std::make_shared<Exchange>(body.size());
  exchange->head_ = std::move(head);
  exchange->buffer_ = std::move(body);
  exchange->phase_ = Phase::finished;
  return exchange;
}

void Exchange::await_head(HeadAnswer answer) {
  std::unique_lock lock(mutex_);
  if (head_) {
    // A copy, so that head_ stays set for read and for later calls.
    auto head = *head_;
    lock.unlock();
    return answer(std::move(head));
  }
  if (phase_ == Phase::failed || phase_ == Phase::cancelled) {
    auto error = phase_ == Phase::cancelled ? std::string(kCancelled) : error_;
    lock.unlock();
    return answer(fail(error));
  }
  if (head_answer_) {
    lock.unlock();
    return answer(fail("the response is already awaited"));
  }
  head_answer_ = std::move(answer);
}

void Exchange::read(ChunkAnswer answer) {
  std::unique_lock lock(mutex_);
  if (phase_ == Phase::cancelled) {
    lock.unlock();
    return answer(fail(kCancelled));
  }
  // A failed exchange passes this check even without a head, so the reader gets the real error
  // further down.
  if (!head_ && phase_ != Phase::failed) {
    lock.unlock();
    return answer(fail("the response has not arrived yet"));
  }
  if (chunk_answer_) {
    lock.unlock();
    return answer(fail(kReadPending));
  }
  // The buffer is looked at before the phase: bytes that came in before the end or a failure are
  // still handed out first.
  if (!buffer_.empty()) {
    std::string chunk = std::move(buffer_);
    buffer_.clear();
    // resume_ is taken out under the lock, so one pause is resumed once.
    Resume resume = std::move(resume_);
    resume_ = nullptr;
    lock.unlock();
    if (resume) resume();
    return answer(BodyChunk(std::move(chunk)));
  }
  if (phase_ == Phase::finished) {
    lock.unlock();
    return answer(BodyChunk());
  }
  if (phase_ == Phase::failed) {
    auto error = error_;
    lock.unlock();
    return answer(fail(error));
  }
  chunk_answer_ = std::move(answer);
}

void Exchange::cancel() {
  std::unique_lock lock(mutex_);
  if (phase_ == Phase::cancelled) return;
  phase_ = Phase::cancelled;
  buffer_.clear();
  // A paused transfer is not resumed; the client finds it through cancelled() and drops it.
  resume_ = nullptr;
  auto head_answer = std::move(head_answer_);
  auto chunk_answer = std::move(chunk_answer_);
  head_answer_ = nullptr;
  chunk_answer_ = nullptr;
  lock.unlock();
  if (head_answer) head_answer(fail(kCancelled));
  if (chunk_answer) chunk_answer(fail(kCancelled));
}

bool Exchange::cancelled() const {
  std::lock_guard lock(mutex_);
  return phase_ == Phase::cancelled;
}

FailureKind Exchange::failure_kind() const {
  std::lock_guard lock(mutex_);
  return phase_ == Phase::cancelled ? FailureKind::cancelled : failure_kind_;
}

void Exchange::publish_head(ResponseHead head) {
  std::unique_lock lock(mutex_);
  if (phase_ != Phase::waiting) return;
  phase_ = Phase::streaming;
  head_ = head;
  auto answer = std::move(head_answer_);
  head_answer_ = nullptr;
  lock.unlock();
  if (answer) answer(std::move(head));
}

bool Exchange::offer_body(const char* data, std::size_t size, Resume resume) {
  // An empty piece (curl's for an empty body) is no chunk: a reader takes an empty one for the end.
  if (size == 0) return true;
  std::unique_lock lock(mutex_);
  if (phase_ != Phase::streaming) return true;  // dropped: nobody will read it
  if (chunk_answer_) {
    auto answer = std::move(chunk_answer_);
    chunk_answer_ = nullptr;
    std::string chunk = std::move(buffer_);
    buffer_.clear();
    chunk.append(data, size);
    lock.unlock();
    answer(BodyChunk(std::move(chunk)));
    return true;
  }
  // The limit is tested before appending, so the buffer may exceed it by one piece: with a limit
  // of 100 and 99 bytes held, 50 more are taken and the next piece is refused. A refused piece is
  // not stored and has to be offered again.
  if (buffer_.size() >= buffer_limit_) {
    resume_ = std::move(resume);
    return false;
  }
  buffer_.append(data, size);
  return true;
}

void Exchange::finish() {
  std::unique_lock lock(mutex_);
  if (phase_ != Phase::streaming) return;
  phase_ = Phase::finished;
  auto answer = std::move(chunk_answer_);
  chunk_answer_ = nullptr;
  lock.unlock();
  // A parked reader means the buffer was empty, so the end can be reported directly.
  if (answer) answer(BodyChunk());
}

void Exchange::fail_with(std::string error, FailureKind kind) {
  std::unique_lock lock(mutex_);
  // The first outcome stands: a late failure changes neither a finished nor a cancelled exchange.
  if (phase_ != Phase::waiting && phase_ != Phase::streaming) return;
  phase_ = Phase::failed;
  error_ = error;
  failure_kind_ = kind;
  auto head_answer = std::move(head_answer_);
  auto chunk_answer = std::move(chunk_answer_);
  head_answer_ = nullptr;
  chunk_answer_ = nullptr;
  lock.unlock();
  if (head_answer) head_answer(fail(error));
  if (chunk_answer) chunk_answer(fail(error));
}

}  // namespace qmh::http
