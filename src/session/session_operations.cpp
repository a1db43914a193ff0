/*
 * Registers the three token operations with the router. Each handler checks its arguments on the
 * calling thread and answers a bad call there; a good one is posted to one shared worker, which
 * uses the TokenFile and replies from its own thread. The replies must therefore not assume the
 * caller's thread.
 */
#include "session/session_operations.h"

#include <memory>

#include "bridge/argument_decoding.h"
#include "core/serial_worker.h"

namespace qmh::session {
namespace {

// Reads the name and admits known token names only, so no other key gets from the page into the
// file.
Result<std::string> token_name(const bridge::PageArguments& arguments) {
  auto name = arguments.text("name");
  if (!name) return fail(name.error());
  if (!is_token_name(*name)) return fail("not a session token: " + *name);
  return name;
}

// A JSON null, the answer of a call that has no value to give.
nlohmann::ordered_json nothing() { return nlohmann::ordered_json(nullptr); }

}  // namespace

void register_session_operations(bridge::HostOperationRouter& router, TokenFile& tokens) {
  // The file is read and written off the window's thread, in the order the
  // page asked: a slow disk or a planted file never holds up the window.
  auto worker = std::make_shared<SerialWorker>();
  // Each handler holds the shared worker, so it lives as long as any of them does. One worker for
  // the three keeps a get posted after a set behind it.
  router.add("session|get_token", [&tokens, worker](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("session|get_token", args);
    auto name = token_name(arguments);
    if (!name) return reply(fail(name.error()));
    // The name is copied because the arguments end with this call, while tokens is held by
    // reference and must still exist when the work runs.
    worker->post([&tokens, name = *name, reply = std::move(reply)] {
      auto value = tokens.get(name);
      reply(value ? nlohmann::ordered_json(*value) : nothing());
    });
  });
  router.add("session|set_token", [&tokens, worker](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("session|set_token", args);
    auto name = token_name(arguments);
    if (!name) return reply(fail(name.error()));
    // Checked after the name, so a call wrong in both is told about its name.
    auto value = arguments.text("value");
    if (!value) return reply(fail(value.error()));
    worker->post([&tokens, name = *name, value = *value, reply = std::move(reply)] {
      auto kept = tokens.set(name, value);
      // The success branch is spelled out as a Result so that both sides of the conditional can
      // have one type.
      reply(kept ? Result<nlohmann::ordered_json>(nothing()) : fail(kept.error()));
    });
  });
  router.add("session|remove_token", [&tokens, worker](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("session|remove_token", args);
    auto name = token_name(arguments);
    if (!name) return reply(fail(name.error()));
    worker->post([&tokens, name = *name, reply = std::move(reply)] {
      // Removing a name that is not kept succeeds too, so the page may call this twice.
      auto removed = tokens.remove(name);
      reply(removed ? Result<nlohmann::ordered_json>(nothing()) : fail(removed.error()));
    });
  });
}

}  // namespace qmh::session
