#include "rest/rest_routes.h"

namespace qmh::service {

void install_rest_routes(ApiRouter& router) {
  install_workspace_routes(router);
  install_workspace_logo_routes(router);
  install_upload_target_routes(router);
  install_user_routes(router);
  install_location_routes(router);
  install_product_routes(router);
  install_category_routes(router);
  install_serial_routes(router);
  install_intake_routes(router);
  install_product_image_routes(router);
  install_catalog_routes(router);
}

}  // namespace qmh::service
