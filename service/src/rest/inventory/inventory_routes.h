#pragma once
// The inventory domain: products with their stock, images and serials,
// categories, intake by barcode and the product catalogue.
#include "rest/api_router.h"
#include "rest/list_answer.h"

namespace qmh::service {

void install_product_routes(ApiRouter& router);
void install_category_routes(ApiRouter& router);
void install_serial_routes(ApiRouter& router);
void install_intake_routes(ApiRouter& router);
void install_product_image_routes(ApiRouter& router);
void install_catalog_routes(ApiRouter& router);
void install_inventory_statistics_routes(ApiRouter& router);

void install_inventory_routes(ApiRouter& router);

// What every inventory list is made of: products with their stock, images,
// serials, categories (with their pictures) and stores.
const ListTables& inventory_tables();

}  // namespace qmh::service
