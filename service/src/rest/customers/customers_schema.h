#pragma once
// The customer directory's table.
#include "db/schema.h"

namespace qmh::service {

SchemaPart customers_schema();

}  // namespace qmh::service
