#pragma once
// The transit domain: the workspace's transit locations, what they hold per
// store and every move, and transfers of stock between stores.
#include "rest/api_router.h"
#include "rest/list_answer.h"

namespace qmh::service {

void install_transit_location_routes(ApiRouter& router);
void install_transit_movement_routes(ApiRouter& router);
void install_stock_transfer_routes(ApiRouter& router);

void install_transit_routes(ApiRouter& router);

// What every transit list is made of: movements, balances and places, with
// the products and stores they name.
const ListTables& transit_tables();

}  // namespace qmh::service
