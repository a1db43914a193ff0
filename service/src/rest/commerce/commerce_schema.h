/*
 * Hands out the commerce tables as an ordered list of migrations.
 */
#pragma once
#include "db/schema.h"

namespace qmh::service {

SchemaPart commerce_schema();

}  // namespace qmh::service
