/*
 * Gathers settings, package details and capabilities into one context, and points to the asset
 * table and icon, which must outlive it.
 */
#include "app/generated_context.h"

namespace qmh::app {

GeneratedContext build_generated_context(const assets::EmbeddedAssetTable& assets) {
  GeneratedContext context;
  context.settings = config::build_application_settings();
  context.assets = &assets;
  context.default_window_icon = &config::default_window_icon();
  context.package = config::build_package_details();
  context.capabilities = capability::build_capability_table();
  return context;
}

}  // namespace qmh::app
