#pragma once
// The returns' table.
#include "db/schema.h"

namespace qmh::service {

SchemaPart returns_schema();

}  // namespace qmh::service
