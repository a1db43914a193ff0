/*
 * Registers one handler for each app query, whose answer is fixed at registration: every handler
 * owns a copy of its value, so `app` need not outlive the call, and arguments and caller are
 * ignored.
 */
#include "operations/app_operations.h"

namespace qmh::operations {

void register_app_operations(bridge::HostOperationRouter& router, const AppIdentity& app) {
  auto answer = [&router](const char* key, nlohmann::ordered_json value) {
    router.add(key, [value = std::move(value)](const nlohmann::json&, const bridge::Caller&, bridge::Reply reply) {
      reply(value);
    });
  };
  answer("app|version", app.version);
  answer("app|name", app.name);
  answer("app|identifier", app.identifier);
  answer("app|framework_version", app.framework_version);
  answer("app|bundle_type", app.bundle_type ? nlohmann::ordered_json(*app.bundle_type) : nlohmann::ordered_json(nullptr));
}

}  // namespace qmh::operations
