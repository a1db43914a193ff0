#pragma once
// The e-commerce sites of a workspace and what each sells.
#include "rest/api_router.h"
#include "rest/list_answer.h"

namespace qmh::service {

void install_site_routes(ApiRouter& router);
void install_site_product_routes(ApiRouter& router);
void install_site_collection_routes(ApiRouter& router);
void install_public_catalog_routes(ApiRouter& router);
void install_public_cart_routes(ApiRouter& router);
void install_demo_photo_routes(ApiRouter& router);
void install_storefront_font_routes(ApiRouter& router);

void install_commerce_routes(ApiRouter& router);

// What every site list of the admin is made of: the sites, their product
// settings and collections, and the catalogue they sell from.
const ListTables& site_tables();
void install_commerce_test_controls(ApiRouter& router);

}  // namespace qmh::service
