/*
 * Declares the function that supplies the audit tables' schema part.
 */
#pragma once
#include "db/schema.h"

namespace qmh::service {

SchemaPart audits_schema();

}  // namespace qmh::service
