/*
 * Registers two handlers that turn a path from the page into a call on the opener. Opening a path
 * first passes the lazily built path scope, while revealing one only has to start with "/". Every
 * failing step answers with its error and returns, so a call gets one reply.
 */
#include "operations/opener_operations.h"

#include "operations/lazy_path_scope.h"
#include "bridge/argument_decoding.h"

namespace qmh::operations {

void register_opener_operations(bridge::HostOperationRouter& router, const capability::CapabilityTable& table,
                                seams::KnownFolders& folders, seams::Opener& opener) {
  // Shared because the handler must be copyable and LazyPathScope, which holds a mutex, is not.
  auto scope = std::make_shared<LazyPathScope>(table, "opener|open_path", folders, nullptr);
  router.add("opener|open_path",
             [scope, &opener](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
               auto path = bridge::PageArguments::operation("opener|open_path", args).text("path");
               if (!path) return reply(fail(path.error()));
               auto compiled = scope->get();
               if (!compiled) return reply(fail(compiled.error()));
               auto resolved = (*compiled)->admit(*path);
               if (!resolved) return reply(fail("Not allowed to open path " + *path));
               // Opens the path that admit() returned rather than the page's text, so the opener
               // gets what the scope decided on.
               auto opened = opener.open_path(resolved->string());
               if (!opened) return reply(fail(opened.error()));
               reply(nlohmann::ordered_json(nullptr));
             });
  router.add("opener|reveal_item_in_dir",
             [&opener](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
               auto path = bridge::PageArguments::operation("opener|reveal_item_in_dir", args).text("path");
               if (!path) return reply(fail(path.error()));
               // The empty test guards front(), which is undefined on an empty string.
               if (path->empty() || path->front() != '/') return reply(fail("path is not absolute: " + *path));
               auto revealed = opener.reveal(*path);
               if (!revealed) return reply(fail(revealed.error()));
               reply(nlohmann::ordered_json(nullptr));
             });
}

}  // namespace qmh::operations
