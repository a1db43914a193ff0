#pragma once
// Timings of the large seed's list answers as the app reads them (built, read
// again unchanged, revalidated with If-None-Match) and of the product search
// per kind of query. Prints one table each; counts failed requests into errors.
#include <httplib.h>

namespace qmh::service::bench {

void time_list_answers(httplib::Client& client, const httplib::Headers& headers, long& errors);
void time_product_search(httplib::Client& client, const httplib::Headers& headers, long& errors);

}  // namespace qmh::service::bench
