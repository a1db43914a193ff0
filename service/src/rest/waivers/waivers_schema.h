#pragma once
// The waivers' table.
#include "db/schema.h"

namespace qmh::service {

SchemaPart waivers_schema();

}  // namespace qmh::service
