/*
 * Gathers the installers of the commerce routes into one call and names the tables behind the
 * admin's site lists.
 */
#include "rest/commerce/commerce_routes.h"

namespace qmh::service {

void install_commerce_routes(ApiRouter& router) {
  install_site_routes(router);
  install_site_product_routes(router);
  install_site_collection_routes(router);
  install_public_catalog_routes(router);
  install_public_cart_routes(router);
  install_demo_photo_routes(router);
  install_storefront_font_routes(router);
}

const ListTables& site_tables() {
  // Built once, on first use, and shared by reference afterwards.
  static const ListTables tables{"sites",         "site_products",  "site_collections", "products",
                                 "product_stock", "product_images", "categories"};
  return tables;
}

}  // namespace qmh::service
