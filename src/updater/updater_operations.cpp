/*
 * Connects the page's updater calls to the check, download and install steps. Each handler first
 * reads its arguments and looks up any resources they name, replying at once on failure, then
 * hands the slow work to `services.tasks` with the reply moved along. Check stores a found update
 * in the resource table and returns its id; download takes that id and stores the package under
 * another; install needs both, and the combined operation needs only the update. A call is
 * answered once, except that a successful install ends the host instead.
 */
#include "updater/updater_operations.h"

#include <algorithm>
#include <memory>

#include "bridge/argument_decoding.h"
#include "updater/installation.h"
#include "updater/pending_update.h"
#include "updater/request_headers.h"
#include "updater/update_check.h"
#include "updater/update_download.h"

namespace qmh::updater {
namespace {

constexpr std::string_view kCheck = "updater|check";
constexpr std::string_view kDownload = "updater|download";
constexpr std::string_view kInstall = "updater|install";
constexpr std::string_view kDownloadAndInstall = "updater|download_and_install";

// Longer than any update takes; keeps the deadline arithmetic in range.
constexpr std::uint64_t kLongestTimeoutMs = 100ull * 24 * 60 * 60 * 1000;

// Nullopt leaves the choice to the fallback time-outs; a given value is capped, so 10,000,000,000
// ms becomes 8,640,000,000, or 100 days, while 5000 stays as it is.
Result<std::optional<std::chrono::milliseconds>> read_timeout(const bridge::PageArguments& arguments) {
  auto ms = arguments.optional_u64("timeout");
  if (!ms) return fail(ms.error());
  if (!*ms) return std::optional<std::chrono::milliseconds>();
  return std::optional<std::chrono::milliseconds>(std::chrono::milliseconds(std::min(**ms, kLongestTimeoutMs)));
}

Result<CheckOptions> read_check_options(const nlohmann::json& args) {
  auto arguments = bridge::PageArguments::operation(kCheck, args);
  CheckOptions options;
  auto headers = read_header_pairs(arguments);
  if (!headers) return fail(headers.error());
  options.headers = std::move(*headers);
  auto timeout = read_timeout(arguments);
  if (!timeout) return fail(timeout.error());
  options.timeout = *timeout;
  auto proxy = arguments.optional_text("proxy");
  if (!proxy) return fail(proxy.error());
  // An absent proxy passes. A given one always fails, but its address is parsed first so that a
  // malformed one gets the parser's own message.
  if (*proxy) {
    if (auto url = http::parse_url(**proxy); !url) return fail(url.error());
    // The host's HTTP client takes its proxy from the environment only.
    return fail("a proxy for update requests is not supported by this host; set https_proxy instead");
  }
  auto target = arguments.optional_text("target");
  if (!target) return fail(target.error());
  options.target = std::move(*target);
  auto downgrades = arguments.flag("allowDowngrades", false);
  if (!downgrades) return fail(downgrades.error());
  options.allow_downgrades = *downgrades;
  return options;
}

// What a download task needs after its handler has returned. The shared pointer keeps the update
// alive even if its table entry is removed meanwhile.
struct DownloadCall {
  std::shared_ptr<PendingUpdateResource> pending;
  std::uint32_t channel = 0;
  DownloadOptions options;
};

Result<DownloadCall> read_download_call(const nlohmann::json& args, std::string_view operation,
                                        operations::ResourceTable& resources) {
  auto arguments = bridge::PageArguments::operation(operation, args);
  DownloadCall call;
  auto rid = arguments.resource_id("rid");
  if (!rid) return fail(rid.error());
  auto channel = arguments.resource_id("onEvent");
  if (!channel) return fail(channel.error());
  call.channel = *channel;
  // Null leaves the option unset, so the headers kept from the check are used; a set given here,
  // even an empty one, replaces them entirely.
  if (!arguments.raw("headers").is_null()) {
    auto headers = read_header_pairs(arguments);
    if (!headers) return fail(headers.error());
    call.options.headers = std::move(*headers);
  }
  auto timeout = read_timeout(arguments);
  if (!timeout) return fail(timeout.error());
  call.options.timeout = *timeout;
  auto pending = resources.get<PendingUpdateResource>(*rid);
  if (!pending) return fail(pending.error());
  call.pending = std::move(*pending);
  return call;
}

InstallInputs install_inputs(const UpdaterConfig& config, const PendingUpdate& update) {
  return {config.product_name, update.version.to_string(), config.own_arguments, config.as_root};
}

Result<DownloadedPackage> download_with_progress(UpdaterServices& services, const DownloadCall& call) {
  // `download_update` calls the sink only while it runs, so the captured reference stays valid;
  // the channel id is copied out of `call`.
  return download_update(services.config, call.pending->update, call.options, services.http_client,
                         [&services, channel = call.channel](const UpdateProgressMessage& message) {
                           services.channels.send(channel, progress_json(message));
                         });
}

// On success the host ends and the page's call is never answered.
void install_or_reply(UpdaterServices& services, const PendingUpdate& update, std::string_view bytes,
                      const bridge::Reply& reply) {
  // `bytes` is only a view, so the caller must hold the package until this returns. Both callers
  // do, through a captured shared pointer or a local.
  auto installed = install_package(bytes, install_inputs(services.config, update), services.folders,
                                   services.installer);
  if (!installed) return reply(fail(installed.error()));
  // Reached only after `install_package` succeeded; a failed install leaves the host running and
  // the page with an error.
  services.end_process();
}

}  // namespace

void register_updater_operations(bridge::HostOperationRouter& router, UpdaterServices& services) {
  router.add(std::string(kCheck), [&services](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto options = read_check_options(args);
    if (!options) return reply(fail(options.error()));
    // The task can outlive this handler, so options and reply are moved into it, while `services`
    // is held by reference and must live until the task has ended.
    services.tasks.start([&services, options = std::move(*options), reply = std::move(reply)] {
      auto found = check_for_update(services.config, options, services.http_client);
      if (!found) return reply(fail(found.error()));
      if (!*found) return reply(nlohmann::ordered_json(nullptr));
      auto pending = std::make_shared<PendingUpdateResource>(std::move(**found));
      // The table gets its own share of the pointer, so `pending` can still be read for the
      // metadata, which needs the id first.
      const auto rid = services.resources.add(pending);
      reply(update_metadata(rid, pending->update));
    });
  });

  router.add(std::string(kDownload), [&services](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto call = read_download_call(args, kDownload, services.resources);
    if (!call) return reply(fail(call.error()));
    services.tasks.start([&services, call = std::move(*call), reply = std::move(reply)] {
      auto package = download_with_progress(services, call);
      if (!package) return reply(fail(package.error()));
      // Only the id goes to the page; the bytes stay in the host's table for a later install call.
      reply(nlohmann::ordered_json(services.resources.add(std::make_shared<DownloadedPackageResource>(std::move(*package)))));
    });
  });

  router.add(std::string(kInstall), [&services](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation(kInstall, args);
    auto update_rid = arguments.resource_id("updateRid");
    if (!update_rid) return reply(fail(update_rid.error()));
    auto bytes_rid = arguments.resource_id("bytesRid");
    if (!bytes_rid) return reply(fail(bytes_rid.error()));
    auto pending = services.resources.get<PendingUpdateResource>(*update_rid);
    if (!pending) return reply(fail(pending.error()));
    auto package = services.resources.get<DownloadedPackageResource>(*bytes_rid);
    if (!package) return reply(fail(package.error()));
    services.tasks.start([&services, pending = std::move(*pending), package = std::move(*package),
                          reply = std::move(reply)] {
      install_or_reply(services, pending->update, package->package.bytes, reply);
    });
  });

  router.add(std::string(kDownloadAndInstall),
             [&services](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
               auto call = read_download_call(args, kDownloadAndInstall, services.resources);
               if (!call) return reply(fail(call.error()));
               services.tasks.start([&services, call = std::move(*call), reply = std::move(reply)] {
                 auto package = download_with_progress(services, call);
                 if (!package) return reply(fail(package.error()));
                 // The package stays local to the task and gets no resource id, as it is installed
                 // right away.
                 install_or_reply(services, call.pending->update, package->bytes, reply);
               });
             });
}

}  // namespace qmh::updater
