/*
 * Keeps the table of the page's event listeners and passes emitted events on to the sink.
 * Listening stores an event name with an optional window and gives out an id; emitting gathers the
 * matching ids and hands them to the sink along with the payload. The four handlers share one
 * table, which guards itself with a mutex. An emit that finds no listener still succeeds.
 */
#include "operations/event_operations.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>

#include "bridge/argument_decoding.h"

namespace qmh::operations {
namespace {

struct Listener {
  std::string event;
  std::string target;  // empty: any window
};

class Listeners {
 public:
  std::uint32_t add(Listener listener) {
    std::lock_guard lock(mutex_);
    listeners_.emplace(next_, std::move(listener));
    // Ids start at 1 and count up; removing a listener does not free its id. After 1 and 2 are
    // given out and 1 is removed, the next is 3.
    return next_++;
  }
  void remove(const std::string& event, std::uint32_t id) {
    std::lock_guard lock(mutex_);
    // Id and event must both match. An unknown id, or one that belongs to another event, changes
    // nothing, and event|unlisten still replies null.
    if (auto it = listeners_.find(id); it != listeners_.end() && it->second.event == event) listeners_.erase(it);
  }
  // Listeners of `event`; with a target, only those of that window or of any.
  std::vector<std::uint32_t> of(const std::string& event, const std::string* target) const {
    std::lock_guard lock(mutex_);
    // The ids are copied out, so the lock is already released when the caller goes on to the sink.
    std::vector<std::uint32_t> ids;
    for (const auto& [id, listener] : listeners_) {
      if (listener.event != event) continue;
      // For the target "main", listeners stored with "main" or with an empty target pass and one
      // stored with "other" is skipped. A null `target` turns this test off.
      if (target && !listener.target.empty() && listener.target != *target) continue;
      ids.push_back(id);
    }
    return ids;
  }

 private:
  mutable std::mutex mutex_;
  std::uint32_t next_ = 1;
  std::map<std::uint32_t, Listener> listeners_;
};

// Names travel into the page's dispatch, so they keep to a plain alphabet.
Result<std::string> event_name(const bridge::PageArguments& arguments) {
  auto name = arguments.text("event");
  if (!name) return fail(name.error());
  // all_of holds for an empty string, hence the separate test for emptiness. The cast is needed
  // because isalnum is undefined for negative char values.
  const bool valid = !name->empty() && std::all_of(name->begin(), name->end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '/' || c == ':' || c == '_';
  });
  if (!valid) return fail("Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.");
  return name;
}

}  // namespace

void register_event_operations(bridge::HostOperationRouter& router, EventSink& sink) {
  // Shared ownership keeps the table alive as long as a handler holds it, after this function has
  // returned.
  auto listeners = std::make_shared<Listeners>();

  router.add("event|listen", [listeners](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("event|listen", args);
    auto event = event_name(arguments);
    if (!event) return reply(fail(event.error()));
    auto target = arguments.optional_text("target");
    if (!target) return reply(fail(target.error()));
    // A missing target is stored as the empty string, the mark for any window.
    reply(nlohmann::ordered_json(listeners->add({std::move(event.value()), target->value_or("")})));
  });

  router.add("event|unlisten", [listeners](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("event|unlisten", args);
    auto event = event_name(arguments);
    if (!event) return reply(fail(event.error()));
    auto id = arguments.resource_id("eventId");
    if (!id) return reply(fail(id.error()));
    listeners->remove(*event, *id);
    reply(nlohmann::ordered_json(nullptr));
  });

  router.add("event|emit", [listeners, &sink](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("event|emit", args);
    auto event = event_name(arguments);
    if (!event) return reply(fail(event.error()));
    if (auto ids = listeners->of(*event, nullptr); !ids.empty()) sink.deliver(*event, arguments.raw("payload"), ids);
    reply(nlohmann::ordered_json(nullptr));
  });

  router.add("event|emit_to", [listeners, &sink](const nlohmann::json& args, const bridge::Caller&,
                                                 bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("event|emit_to", args);
    auto event = event_name(arguments);
    if (!event) return reply(fail(event.error()));
    // Unlike in event|listen, the target is required. An empty one reaches just the listeners
    // stored without a window.
    auto target = arguments.text("target");
    if (!target) return reply(fail(target.error()));
    if (auto ids = listeners->of(*event, &target.value()); !ids.empty()) {
      sink.deliver(*event, arguments.raw("payload"), ids);
    }
    reply(nlohmann::ordered_json(nullptr));
  });
}

}  // namespace qmh::operations
