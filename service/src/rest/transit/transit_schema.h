/*
 * Declares the function that hands out the transit part of the schema.
 */
#pragma once
#include "db/schema.h"

namespace qmh::service {

SchemaPart transit_schema();

}  // namespace qmh::service
