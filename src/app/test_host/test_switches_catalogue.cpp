/*
 * Splits one argument into a setting name and a value, and writes the value straight into the
 * matching field.
 */
#include "app/test_host/test_switches_catalogue.h"

#include <string>

namespace qmh::app {

bool read_catalogue_test_switch(std::string_view argument, catalogue::CatalogueSettings& settings) {
  constexpr std::string_view kSwitch = "--test-catalogue-setting=";
  if (argument.substr(0, kSwitch.size()) != kSwitch) return false;
  const std::string_view setting = argument.substr(kSwitch.size());
  // Only the first "=" separates, so "QMH_SEARCH_API_HOST=a=b" sets the host to "a=b". Without
  // one, the whole rest is the name and the value is empty, which clears the field.
  const std::size_t equals = setting.find('=');
  const std::string_view name = setting.substr(0, equals);
  const std::string value(equals == std::string_view::npos ? std::string_view() : setting.substr(equals + 1));
  std::string* field = name == "QMH_ICECAT_SHOPNAME"        ? &settings.icecat.shopname
                       : name == "QMH_ICECAT_API_TOKEN"     ? &settings.icecat.api_token
                       : name == "QMH_ICECAT_CONTENT_TOKEN" ? &settings.icecat.content_token
                       : name == "QMH_ICECAT_BASE_URL"      ? &settings.icecat.base_url
                       : name == "QMH_SEARCH_API_KEY"       ? &settings.search.api_key
                       : name == "QMH_SEARCH_API_HOST"      ? &settings.search.host
                                                            : nullptr;
  // An unknown name finds no field, so the settings stay unchanged and the argument counts as not
  // taken.
  if (field) *field = value;
  return field != nullptr;
}

}  // namespace qmh::app
