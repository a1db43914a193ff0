#pragma once
// The REST domains of the service, one file of routes each. A new domain adds
// its install function here and its call in rest_routes.cpp.
#include "rest/api_router.h"

namespace qmh::service {

void install_workspace_routes(ApiRouter& router);
void install_workspace_logo_routes(ApiRouter& router);
void install_upload_target_routes(ApiRouter& router);
void install_user_routes(ApiRouter& router);
void install_location_routes(ApiRouter& router);
void install_product_routes(ApiRouter& router);
void install_category_routes(ApiRouter& router);
void install_serial_routes(ApiRouter& router);
void install_intake_routes(ApiRouter& router);
void install_product_image_routes(ApiRouter& router);
void install_catalog_routes(ApiRouter& router);

void install_rest_routes(ApiRouter& router);

}  // namespace qmh::service
