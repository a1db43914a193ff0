/*
 * Plays two outside product services for tests, one for data sheets and one for search, and serves
 * the pictures their answers link to. Credentials are checked first, then fixed GTINs, queries and
 * product ids choose between a good answer and a particular failure. Nothing is stored, so the
 * same request gets the same answer.
 */
#include "test_controls/catalogue_fixture_routes.h"

#include "rest/inventory/catalog_fixture.h"

namespace qmh::service {
namespace {

// Starts with a slash and is appended to public_url as it stands. It repeats the path of the
// picture route below, so change both together.
constexpr const char* kPictures = "/__test__/fixtures/pictures/";

// GTINs of the data-sheet fixture; any other GTIN is unknown (404).
constexpr const char* kKnownGtin = "4006381333931";
// Answers 401 even when both tokens are right.
constexpr const char* kRefusedGtin = "4006381333955";
// Answers 200 with an HTML page, so a client that trusts the status fails at parsing.
constexpr const char* kNotJsonGtin = "4006381333962";
// Answers 200 with valid JSON whose msg is "Error" and whose data is empty, so the failure shows
// only in the body.
constexpr const char* kErrorMessageGtin = "4006381333979";
constexpr const char* kKnownBrand = "Northfield";
// Finds the product without its GTIN, but only together with kKnownBrand.
constexpr const char* kKnownProductCode = "NF-200";

// The search fixture's query that answers 429, as a spent quota would.
constexpr const char* kQuotaQuery = "quota";

std::string picture(const RequestContext& context, const std::string& name) {
  return context.public_url + kPictures + name;
}

// The JSON library reads a braced list as an object when every element is a pair starting with a
// string, and otherwise as an array. The extra brace levels around the gallery and feature entries
// make them arrays of objects; dropping one changes the shape.
nlohmann::json datasheet_product(const RequestContext& context) {
  return {
      {"msg", "OK"},
      {"data",
       {{"GeneralInfo",
         {{"IcecatId", 90210},
          {"Title", "Northfield NF-200 Cordless Drill"},
          {"Brand", "Northfield"},
          {"BrandPartCode", kKnownProductCode},
          {"ProductName", "NF-200"},
          {"GTIN", {kKnownGtin}},
          {"Category", {{"Name", {{"Value", "Drills"}}}}},
          {"Description", {{"LongDesc", "A compact 18 V drill with two batteries."}, {"ShortDesc", "Compact 18 V drill"}}}}},
        {"Image", {{"HighPic", picture(context, "drill-front.png")}, {"HighPicWidth", 640}, {"HighPicHeight", 480},
                   {"ThumbPic", picture(context, "drill-front-thumb.png")}}},
        // The second gallery picture answers 404.
        {"Gallery",
         {{{"Pic", picture(context, "drill-side.png")}, {"ThumbPic", picture(context, "drill-side-thumb.png")}, {"IsMain", "N"}},
          {{"Pic", picture(context, "missing.png")}}}},
        {"FeaturesGroups",
         {{{"FeatureGroup", {{"Name", {{"Value", "Power"}}}}},
           {"Features",
            {{{"Feature", {{"Name", {{"Value", "Voltage"}}}}}, {"PresentationValue", "18 V"}},
             {{"Feature", {{"Name", {{"Value", "Batteries included"}}}}}, {"PresentationValue", "2"}}}}}}},
        {"Multimedia", {{{"URL", picture(context, "manual.pdf")}, {"Type", "pdf"}, {"Description", "Manual"}}}}}}};
}

void datasheet(RequestContext& context) {
  const auto& request = context.request;
  // Both headers must match, and this comes before the GTIN is looked at, so a wrong token gets
  // 401 for known and unknown products alike.
  if (request.get_header_value("api-token") != kFixtureApiToken ||
      request.get_header_value("content-token") != kFixtureContentToken) {
    context.send_json(401, {{"msg", "Unauthorized"}});
    return;
  }
  // A missing parameter reads as empty text, which matches none of the GTINs and ends in the 404
  // unless brand and code match.
  std::string gtin = request.get_param_value("GTIN");
  bool by_code = request.get_param_value("Brand") == kKnownBrand && request.get_param_value("ProductCode") == kKnownProductCode;
  // Brand and code win over the GTIN: the known pair sent with kRefusedGtin still gets the
  // product.
  if (gtin == kKnownGtin || by_code) {
    context.send_json(200, datasheet_product(context));
  } else if (gtin == kRefusedGtin) {
    context.send_json(401, {{"msg", "Unauthorized"}});
  } else if (gtin == kNotJsonGtin) {
    context.response.status = 200;
    context.response.set_content("<html>maintenance</html>", "text/html");
  } else if (gtin == kErrorMessageGtin) {
    context.send_json(200, {{"msg", "Error"}, {"data", nlohmann::json::object()}});
  } else {
    context.send_json(404, {{"msg", "Not found"}});
  }
}

// The second hit carries the model asked for, so a lookup must not just take the first.
nlohmann::json search_hits(const std::string& query) {
  // The query is only echoed; the two hits are the same for every query. For "NF-100" the first
  // hit is the NF-100X kit and the second the right drill.
  return {{"search_information", {{"query", query}}},
          {"products",
           {{{"product_id", "fixture-100"}, {"title", "Northfield NF-100X Drill Kit"}, {"model_number", "NF-100X"}},
            {{"product_id", "fixture-200"}, {"title", "Northfield NF-100 Drill"}, {"model_number", "NF-100"}}}}};
}

// Two pictures, the second of which answers 404.
nlohmann::json search_datasheet(const RequestContext& context, const std::string& product_id) {
  // The id is echoed from the caller, while the product around it is fixed and matches the second
  // search hit.
  return {{"search_information", {{"taxonomy", {{{"title", "Tools"}}, {{"title", "Power Drills"}}}}}},
          {"product_results",
           {{"product_id", product_id},
            {"title", "Northfield NF-100 Drill"},
            {"brand", {{"name", "Northfield"}}},
            {"model_number", "NF-100"},
            {"upc", "0012345678905"},
            {"description", "A light drill for daily work. Ships with a case."},
            {"highlights", {"Light", "Brushless motor"}},
            {"images", {{{"link", picture(context, "nf100-front.png")}}, {{"link", picture(context, "missing.png")}}}},
            {"specifications", {{{"title", "Details"}, {"specifications", {{{"name", "Voltage"}, {"value", "12 V"}}}}}}}}}};
}

void search(RequestContext& context) {
  const auto& request = context.request;
  if (request.get_param_value("api_key") != kFixtureSearchKey) {
    context.send_json(401, {{"error", "Invalid API key."}});
    return;
  }
  std::string engine = request.get_param_value("engine");
  std::string query = request.get_param_value("q");
  // Matches anywhere in the query and minds the case: "quota drill" gets 429, "Quota" gets hits.
  // It must stand before the general search branch, which would otherwise take these queries too.
  if (engine == "home_depot" && query.find(kQuotaQuery) != std::string::npos) {
    context.send_json(429, {{"error", "Your searches for the month are used up."}});
  } else if (engine == "home_depot") {
    // An empty or missing q also lands here and gets both hits.
    context.send_json(200, search_hits(query));
  } else if (engine == "home_depot_product" && request.get_param_value("product_id") == "fixture-200") {
    context.send_json(200, search_datasheet(context, "fixture-200"));
  } else {
    // An unknown engine, or a product other than fixture-200, gets 200 without products or
    // product_results, so a client has to cope with absent keys.
    context.send_json(200, {{"search_information", nlohmann::json::object()}});
  }
}

void fixture_picture(RequestContext& context) {
  // Both product answers link to this name, which lets a test see one picture fail while the
  // others load.
  if (context.path_param(1) == "missing.png") {
    context.send_json(404, {{"error", "not_found"}});
    return;
  }
  // Every other name gets the same PNG, whatever its ending: manual.pdf too is sent as image/png.
  context.response.set_content(catalog_image_png(), "image/png");
}

}  // namespace

void install_catalogue_fixture_routes(ApiRouter& router) {
  router.get("/__test__/fixtures/datasheets/", Access::anyone(), datasheet);
  router.get("/__test__/fixtures/search/search.json", Access::anyone(), search);
  // The capture allows letters, digits, dot, underscore and hyphen but no slash, so a picture name
  // with other characters does not match this route.
  router.get(R"(/__test__/fixtures/pictures/([A-Za-z0-9._-]+))", Access::anyone(), fixture_picture);
}

}  // namespace qmh::service
