/*
 * Gathers the inventory route installers behind one call and names the tables that inventory lists
 * draw on.
 */
#include "rest/inventory/inventory_routes.h"

namespace qmh::service {

void install_inventory_routes(ApiRouter& router) {
  install_product_routes(router);
  install_category_routes(router);
  install_serial_routes(router);
  install_intake_routes(router);
  install_product_image_routes(router);
  install_catalog_routes(router);
  install_inventory_statistics_routes(router);
}

const ListTables& inventory_tables() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const ListTables tables{"products",   "product_stock", "product_images", "product_serials",
                                 "categories", "locations",     "stored_objects"};
  return tables;
}

}  // namespace qmh::service
