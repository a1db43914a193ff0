/*
 * Presents the chunks of an HTTP exchange as a GInputStream. Reads are served from the chunk held
 * in the state, and the next one is asked for only when that is used up. An asynchronous read
 * copies held bytes at once and otherwise runs the blocking read on a worker thread. The state has
 * no lock: it relies on GInputStream allowing one pending operation at a time. Closing or
 * finalizing a stream that has not reached its end cancels the exchange.
 */
#include "app/exchange_input_stream.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <string>
#include <utility>

namespace {

struct ExchangeState {
  std::shared_ptr<qmh::http::Exchange> exchange;
  std::string chunk;
  // The bytes of the chunk from offset onwards are unread. Offset equal to the chunk's size means
  // nothing is held, which is also the starting state.
  std::size_t offset = 0;
  // Set only when the exchange reports its end, not on an error, so a failed body is still
  // cancelled on close.
  bool ended = false;
};

}  // namespace

// GObject allocates this struct as raw memory and runs no C++ constructors, so the C++ members
// live behind a pointer. The parent must come first for the casts to hold.
struct QmhExchangeInputStream {
  GInputStream parent;
  ExchangeState* state;
};

struct QmhExchangeInputStreamClass {
  GInputStreamClass parent_class;
};

// The macro declares the init and class_init functions defined below, which is why they stand
// outside the namespaces.
G_DEFINE_TYPE(QmhExchangeInputStream, qmh_exchange_input_stream, G_TYPE_INPUT_STREAM)

namespace {

ExchangeState& state_of(GInputStream* stream) {
  return *G_TYPE_CHECK_INSTANCE_CAST(stream, qmh_exchange_input_stream_get_type(), QmhExchangeInputStream)->state;
}

// Runs on the thread that cancels, while the reading thread is blocked in next_chunk.
void cancel_exchange(GCancellable*, gpointer exchange) { static_cast<qmh::http::Exchange*>(exchange)->cancel(); }

// The next chunk, waited for; a cancelled read cancels the exchange, which
// answers the waiting read at once.
qmh::Result<qmh::http::BodyChunk> next_chunk(qmh::http::Exchange& exchange, GCancellable* cancellable) {
  // Shared with the callback, so the promise lives until the callback is gone.
  auto promise = std::make_shared<std::promise<qmh::Result<qmh::http::BodyChunk>>>();
  std::future<qmh::Result<qmh::http::BodyChunk>> answer = promise->get_future();
  exchange.read([promise](qmh::Result<qmh::http::BodyChunk> chunk) { promise->set_value(std::move(chunk)); });
  // Connected after the read has started, so a cancel has a read to answer. If the cancellable is
  // already cancelled, GLib calls the handler right here and returns 0.
  const gulong handler =
      cancellable ? g_cancellable_connect(cancellable, G_CALLBACK(cancel_exchange), &exchange, nullptr) : 0;
  qmh::Result<qmh::http::BodyChunk> chunk = answer.get();
  // Disconnecting waits for a handler that is still running, so it cannot use the exchange after
  // this function returns.
  if (handler) g_cancellable_disconnect(cancellable, handler);
  return chunk;
}

// Copies as much as fits. With a chunk of 10000 bytes and reads of 8192, the first call gives 8192
// and the second the remaining 1808. Callers make sure that something is held, since 0 would mean
// the end.
std::size_t take_held(ExchangeState& state, void* buffer, gsize count) {
  const std::size_t size = std::min<std::size_t>(count, state.chunk.size() - state.offset);
  std::memcpy(buffer, state.chunk.data() + state.offset, size);
  state.offset += size;
  return size;
}

gssize read_body(GInputStream* stream, void* buffer, gsize count, GCancellable* cancellable, GError** error) {
  ExchangeState& state = state_of(stream);
  // A loop rather than a single test: an empty chunk must lead to another wait, because returning
  // 0 would end the body early.
  while (state.offset == state.chunk.size()) {
    if (state.ended) return 0;
    qmh::Result<qmh::http::BodyChunk> next = next_chunk(*state.exchange, cancellable);
    if (!next) {
      // A cancelled exchange answers with an ordinary error, so the cancellable is asked which
      // kind of error to report. A null one counts as not cancelled.
      const bool cancelled = g_cancellable_is_cancelled(cancellable);
      g_set_error_literal(error, G_IO_ERROR, cancelled ? G_IO_ERROR_CANCELLED : G_IO_ERROR_FAILED,
                          next.error().c_str());
      return -1;
    }
    if (!next->has_value()) {
      state.ended = true;
      return 0;
    }
    state.chunk = std::move(**next);
    state.offset = 0;
  }
  return static_cast<gssize>(take_held(state, buffer, count));
}

// The arguments of a read that moves to a worker thread; the buffer stays the caller's.
struct PendingRead {
  void* buffer;
  gsize count;
};

void read_in_thread(GTask* task, gpointer stream, gpointer data, GCancellable* cancellable) {
  auto* read = static_cast<PendingRead*>(data);
  GError* error = nullptr;
  gssize got = read_body(G_INPUT_STREAM(stream), read->buffer, read->count, cancellable, &error);
  // The task takes ownership of the error.
  if (got < 0) return g_task_return_error(task, error);
  g_task_return_int(task, got);
}

// The web view reads 8 KiB at a time: bytes already held are answered at once, and only a read that must wait
// for the next chunk goes to a worker thread. (GIO's own asynchronous read would send every one there.)
void read_body_async(GInputStream* stream, void* buffer, gsize count, int priority, GCancellable* cancellable,
                     GAsyncReadyCallback callback, gpointer data) {
  ExchangeState& state = state_of(stream);
  GTask* task = g_task_new(stream, cancellable, callback, data);
  g_task_set_priority(task, priority);
  if (state.offset < state.chunk.size() && !g_cancellable_is_cancelled(cancellable)) {
    // The callback still runs from a later turn of the main loop, not inside this call.
    g_task_return_int(task, static_cast<gssize>(take_held(state, buffer, count)));
  } else {
    g_task_set_task_data(task, new PendingRead{buffer, count}, [](gpointer read) {
      delete static_cast<PendingRead*>(read);
    });
    g_task_run_in_thread(task, read_in_thread);
  }
  // The task keeps itself alive until its callback has run, so the local reference can go.
  g_object_unref(task);
}

// Both kinds of read above are tasks answering an int.
gssize read_body_finish(GInputStream*, GAsyncResult* result, GError** error) {
  return g_task_propagate_int(G_TASK(result), error);
}

// Leaves the ended flag alone, so finalize cancels again after an early close.
gboolean close_body(GInputStream* stream, GCancellable*, GError**) {
  ExchangeState& state = state_of(stream);
  if (!state.ended) state.exchange->cancel();
  return TRUE;
}

}  // namespace

static void qmh_exchange_input_stream_finalize(GObject* object) {
  auto* self = G_TYPE_CHECK_INSTANCE_CAST(object, qmh_exchange_input_stream_get_type(), QmhExchangeInputStream);
  if (!self->state->ended) self->state->exchange->cancel();
  // Drops the stream's share of the exchange; the parent's finalize must follow, as it releases
  // the instance.
  delete self->state;
  G_OBJECT_CLASS(qmh_exchange_input_stream_parent_class)->finalize(object);
}

static void qmh_exchange_input_stream_class_init(QmhExchangeInputStreamClass* klass) {
  // The asynchronous read and its finish are replaced as a pair, because finish unpacks the task
  // that read_body_async makes.
  G_OBJECT_CLASS(klass)->finalize = qmh_exchange_input_stream_finalize;
  G_INPUT_STREAM_CLASS(klass)->read_fn = read_body;
  G_INPUT_STREAM_CLASS(klass)->read_async = read_body_async;
  G_INPUT_STREAM_CLASS(klass)->read_finish = read_body_finish;
  G_INPUT_STREAM_CLASS(klass)->close_fn = close_body;
}

static void qmh_exchange_input_stream_init(QmhExchangeInputStream* self) { self->state = new ExchangeState; }

namespace qmh::app {

// The type's init takes no arguments, so the exchange is put in right after construction. A stream
// made any other way would have none to read from. The caller owns the returned reference.
GInputStream* exchange_input_stream_new(std::shared_ptr<http::Exchange> exchange) {
  auto* stream = static_cast<QmhExchangeInputStream*>(g_object_new(qmh_exchange_input_stream_get_type(), nullptr));
  stream->state->exchange = std::move(exchange);
  return G_INPUT_STREAM(stream);
}

}  // namespace qmh::app
