#pragma once
// The older screens' shape of /api/v1/products (classic_mode.h): a keyset
// list with an opaque cursor, and one product, create and update in the
// `ClassicProduct` record. product_routes.cpp chooses them per request.
#include "rest/request_context.h"

namespace qmh::service {

void list_classic_products(RequestContext& context);
void get_classic_product(RequestContext& context);
void create_classic_product(RequestContext& context);
void update_classic_product(RequestContext& context);

}  // namespace qmh::service
