#pragma once
// The sales team's tables: representatives and their terms by month.
#include "db/schema.h"

namespace qmh::service {

SchemaPart representatives_schema();

}  // namespace qmh::service
