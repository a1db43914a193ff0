#pragma once
// The settings of the two catalogue providers the host calls for the page.
#include <string>

namespace qmh::catalogue {

struct IcecatSettings {
  std::string shopname;
  std::string api_token;
  std::string content_token;
  std::string base_url;
};

struct SearchApiSettings {
  std::string api_key;
  std::string host;
};

struct CatalogueSettings {
  IcecatSettings icecat;
  SearchApiSettings search;
};

// The values this build was given; empty unless supplied.
CatalogueSettings build_catalogue_settings();

}  // namespace qmh::catalogue
