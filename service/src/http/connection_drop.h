#pragma once
// Ends the connection a request arrived on, without an answer.
#include <httplib.h>

namespace qmh::service {

void drop_connection(const httplib::Request& request);

}  // namespace qmh::service
