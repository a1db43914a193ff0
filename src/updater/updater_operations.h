#pragma once
// The updater's host operations: "updater|check", "updater|download",
// "updater|install" and "updater|download_and_install".
#include <functional>

#include "bridge/host_operations.h"
#include "http/http_client.h"
#include "operations/resource_table.h"
#include "seams/installer_launch.h"
#include "seams/known_folders.h"
#include "updater/task_group.h"
#include "updater/updater_config.h"

namespace qmh::updater {

struct UpdaterServices {
  const UpdaterConfig& config;
  http::HttpClient& http_client;
  // The page's table of host objects, shared with the resources group.
  operations::ResourceTable& resources;
  bridge::ChannelSender& channels;
  seams::KnownFolders& folders;
  seams::InstallerLaunch& installer;
  // Ends the host with exit status 0; called once an installer has started.
  std::function<void()> end_process;
  TaskGroup tasks{};
};

// `services` must outlive the router.
void register_updater_operations(bridge::HostOperationRouter& router, UpdaterServices& services);

}  // namespace qmh::updater
