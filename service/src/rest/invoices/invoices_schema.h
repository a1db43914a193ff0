#pragma once
// The invoices' tables: invoices with their lines and payments, the e-mails
// sent for them, the addresses of their PDFs and the e-mail failures the test
// controls queue.
#include "db/schema.h"

namespace qmh::service {

SchemaPart invoices_schema();

}  // namespace qmh::service
