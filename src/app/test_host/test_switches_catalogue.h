#pragma once
// Test-host switch of the catalogue lookups (never in the shipped host):
//   --test-catalogue-setting=<name>=<value>   one of the host's catalogue
//       settings (QMH_ICECAT_SHOPNAME, ..., QMH_SEARCH_API_HOST) for this run
#include <string_view>

#include "catalogue/catalogue_settings.h"

namespace qmh::app {

// True when the argument was this switch (and was taken into `settings`).
bool read_catalogue_test_switch(std::string_view argument, catalogue::CatalogueSettings& settings);

}  // namespace qmh::app
