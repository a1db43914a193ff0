/*
 * Declares the function that hands over the accounting part of the database schema.
 */
#pragma once
#include "db/schema.h"

namespace qmh::service {

SchemaPart accounting_schema();

}  // namespace qmh::service
