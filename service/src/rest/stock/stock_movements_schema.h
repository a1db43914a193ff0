/*
 * Declares the schema part that creates the stock movements table.
 */
#pragma once
#include "db/schema.h"

namespace qmh::service {

SchemaPart stock_movements_schema();

}  // namespace qmh::service
