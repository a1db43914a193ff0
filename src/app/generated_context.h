#pragma once
// The compiled application context, built once per process on the context
// thread and handed to the start-up.
#include "assets/embedded_asset_table.h"
#include "capability/capability_table.h"
#include "config/app_settings.h"
#include "config/default_window_icon.h"

namespace qmh::app {

// How the page talks to the host: directly, with no isolating page between.
enum class PageToHostPattern { kPlain };

struct GeneratedContext {
  config::ApplicationSettings settings;
  const assets::EmbeddedAssetTable* assets = nullptr;
  const config::WindowIcon* default_window_icon = nullptr;
  // The application icon: none.
  bool has_app_icon = false;
  config::PackageDetails package;
  PageToHostPattern pattern = PageToHostPattern::kPlain;
  // What the page may call, from which pages and windows, within which scopes.
  capability::CapabilityTable capabilities;
};

GeneratedContext build_generated_context(const assets::EmbeddedAssetTable& assets);

}  // namespace qmh::app
