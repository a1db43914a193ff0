#pragma once
// The activity log's table.
#include "db/schema.h"

namespace qmh::service {

SchemaPart insights_schema();

}  // namespace qmh::service
