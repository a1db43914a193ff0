// GET /api/v1/catalog/lookup?upc=: the product catalogue by barcode, and the
// catalogue's pictures, which the stand-in serves from its own address.
#include "rest/api_error.h"
#include "rest/inventory/catalog_fixture.h"
#include "rest/inventory/inventory_routes.h"

namespace qmh::service {
namespace {

// The form is checked before the search, so a malformed code is answered as a bad field and a
// well-formed but unknown one as not found.
void lookup(RequestContext& context) {
  std::string upc = context.request.get_param_value("upc");
  if (!valid_barcode(upc)) throw ApiError::invalid_field("upc", "must be a barcode of 8 to 14 digits.");
  const CatalogRecord* record = find_catalog_record(upc);
  if (!record) throw ApiError::not_found("No catalogue record for this barcode.");
  context.send_json(200, {{"title", record->title},
                          {"brand", record->brand},
                          {"model_or_mpn", record->model_or_mpn},
                          {"category", record->category},
                          {"description", record->description},
                          {"upc", record->upc},
                          {"image_urls", {context.public_url + kCatalogImagePath + record->upc + ".png"}},
                          {"data_source", record->data_source}});
}

// The lookup only decides whether the address exists; the bytes sent are the same for each known
// barcode.
void picture(RequestContext& context) {
  if (!find_catalog_record(context.path_param(1))) throw ApiError::not_found("No such picture.");
  context.response.status = 200;
  context.response.set_content(catalog_image_png(), "image/png");
}

}  // namespace

void install_catalog_routes(ApiRouter& router) {
  router.get("/api/v1/catalog/lookup", Access::tenant(Role::read_only), lookup);
  // The group becomes path_param(1) in the handler. It accepts 8 to 14 digits, the same form as
  // valid_barcode, so the handler does not check it again. Unlike the lookup, this route asks for
  // no role.
  router.get("/media/catalog/([0-9]{8,14})\\.png", Access::anyone(), picture);
}

}  // namespace qmh::service
