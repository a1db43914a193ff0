// /fonts: the web-font service the storefront themes ask for, over the
// font packages the project installs from npm (QMH_FONT_PACKAGES, else the
// checkout's node_modules). GET /fonts/css2 answers the stylesheet query
// (family=Name:wght@400;500&display=swap) with @font-face rules; the font
// files are named only from the known families, so no path comes from the
// request.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "rest/api_error.h"
#include "rest/commerce/commerce_routes.h"
#include "rest/commerce/font_packages_default.h"

namespace qmh::service {
namespace {

// How a family's files are named: the slug is part of both the package folder and the file name,
// and the flag chooses between the two naming patterns that stylesheet and package_of share.
struct FontFamily {
  std::string slug;
  bool variable;  // one file for every weight, else a file a weight
};

// The key is the family name as a stylesheet query spells it, matched exactly, capitals and spaces
// included. A family added here is served by both routes, provided its package is installed.
const std::map<std::string, FontFamily>& font_families() {
  static const std::map<std::string, FontFamily> families = {
      {"Manrope", {"manrope", true}},          {"DM Sans", {"dm-sans", true}},
      {"Work Sans", {"work-sans", true}},      {"Poppins", {"poppins", false}},
      {"Nunito Sans", {"nunito-sans", true}},  {"Source Sans 3", {"source-sans-3", true}},
      {"Space Grotesk", {"space-grotesk", true}}, {"Sora", {"sora", true}},
      {"Playfair Display", {"playfair-display", true}}, {"Lora", {"lora", true}},
      {"Merriweather", {"merriweather", true}},
  };
  return families;
}

std::string font_packages_dir() {
  const char* configured = std::getenv("QMH_FONT_PACKAGES");
  // A variable that is set but empty counts as unset, so the lookup does not start from the file
  // system's root.
  return configured && *configured ? configured : font_packages_default();
}

// Takes the weights from a spec such as "Poppins:wght@400;700", which gives 400 and 700. Without
// "wght@" the weight is 400. Entries other than 100, 200 and so on up to 900 are dropped, so
// "wght@450" gives an empty list, which the caller has to handle.
std::vector<int> weights_of(const std::string& spec) {
  std::vector<int> weights;
  auto at = spec.find("wght@");
  std::stringstream list(at == std::string::npos ? "400" : spec.substr(at + 5));
  for (std::string weight; std::getline(list, weight, ';');)
    if (weight.size() == 3 && weight[1] == '0' && weight[2] == '0' && weight[0] >= '1' && weight[0] <= '9')
      weights.push_back(std::stoi(weight));
  return weights;
}

// The weight is text because a variable font needs a range such as "400 700", where a static one
// has a single number. The name and file go into the CSS unescaped, so they must come from the
// family table.
std::string face(const std::string& name, const std::string& weight, const std::string& file) {
  return "@font-face {\n  font-family: '" + name + "';\n  font-style: normal;\n  font-weight: " + weight +
         ";\n  font-display: swap;\n  src: url(/fonts/files/" + file + ") format('woff2');\n}\n";
}

void stylesheet(RequestContext& context) {
  const auto& request = context.request;
  std::string css;
  // The parameter may be repeated, one family each time, and the rules are joined in request
  // order.
  for (std::size_t i = 0; i < request.get_param_value_count("family"); ++i) {
    std::string spec = request.get_param_value("family", i);
    // A plus sign still in the value is read as a space, so "Work+Sans" finds "Work Sans".
    for (auto& c : spec)
      if (c == '+') c = ' ';
    std::string name = spec.substr(0, spec.find(':'));
    auto family = font_families().find(name);
    auto weights = weights_of(spec);
    // An unknown family or one without a usable weight is skipped, so the other families in the
    // query still get their rules. It also keeps the list non-empty for the minmax_element call,
    // whose results are dereferenced.
    if (family == font_families().end() || weights.empty()) continue;
    const auto& slug = family->second.slug;
    if (family->second.variable) {
      // One file covers the whole span: 400, 500 and 700 become the single range "400 700", and
      // 500 alone becomes "500 500".
      auto [low, high] = std::minmax_element(weights.begin(), weights.end());
      css += face(name, std::to_string(*low) + " " + std::to_string(*high), slug + "-latin-wght-normal.woff2");
    } else {
      for (int weight : weights) css += face(name, std::to_string(weight), slug + "-latin-" + std::to_string(weight) + "-normal.woff2");
    }
  }
  // The request fails only when no family in it gave a rule.
  if (css.empty()) throw ApiError::invalid_field("family", "names no font this service has.");
  context.response.set_content(css, "text/css; charset=utf-8");
}

// The package folder of a file the stylesheet names, or nothing for any other name.
std::optional<std::string> package_of(const std::string& file) {
  for (const auto& [name, family] : font_families()) {
    if (family.variable && file == family.slug + "-latin-wght-normal.woff2") return "@fontsource-variable/" + family.slug;
    // The prefix test just saves building nine names for a family that cannot match; the full
    // comparison below decides.
    if (!family.variable && file.rfind(family.slug + "-latin-", 0) == 0) {
      for (int weight = 100; weight <= 900; weight += 100)
        if (file == family.slug + "-latin-" + std::to_string(weight) + "-normal.woff2") return "@fontsource/" + family.slug;
    }
  }
  return std::nullopt;
}

void font_file(RequestContext& context) {
  std::string file = context.path_param(1);
  auto package = package_of(file);
  // This check has to come before the path is built, since it limits the file to names made from
  // the family table.
  if (!package) throw ApiError::not_found("Font not found.");
  std::ifstream in(font_packages_dir() + "/" + *package + "/files/" + file, std::ios::binary);
  if (!in) throw ApiError::not_found("Font not found.");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Set only once the file has been read, so a "not found" answer does not get this one-day
  // lifetime.
  context.response.set_header("Cache-Control", "public, max-age=86400");
  context.response.set_content(bytes, "font/woff2");
}

}  // namespace

void install_storefront_font_routes(ApiRouter& router) {
  router.get("/fonts/css2", Access::anyone(), stylesheet);
  // The capture takes the whole file name, extension included, which is the form package_of
  // compares.
  router.get("/fonts/files/([a-z0-9-]+\\.woff2)", Access::anyone(), font_file);
}

}  // namespace qmh::service
