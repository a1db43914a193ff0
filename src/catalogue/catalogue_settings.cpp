/*
 * Copies the build's constants for both providers into strings the settings own.
 */
#include "catalogue/catalogue_settings.h"

#include "catalogue/catalogue_build_settings.h"

namespace qmh::catalogue {

CatalogueSettings build_catalogue_settings() {
  // Values go in by position, so their order must follow the structs' field order.
  return {{std::string(build::kIcecatShopname), std::string(build::kIcecatApiToken),
           std::string(build::kIcecatContentToken), std::string(build::kIcecatBaseUrl)},
          {std::string(build::kSearchApiKey), std::string(build::kSearchApiHost)}};
}

}  // namespace qmh::catalogue
