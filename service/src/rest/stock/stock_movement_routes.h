/*
 * Declares the function that adds the stock ledger's list route.
 */
#pragma once
#include "rest/api_router.h"

namespace qmh::service {

void install_stock_movement_routes(ApiRouter& router);

}  // namespace qmh::service
