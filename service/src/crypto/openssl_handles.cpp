/*
 * Copies a memory BIO's contents into a string that outlives the BIO; an empty one gives "".
 */
#include "crypto/openssl_handles.h"

namespace qmh::service {

std::string bio_text(BIO* bio) {
  char* data = nullptr;
  long size = BIO_get_mem_data(bio, &data);
  return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace qmh::service
