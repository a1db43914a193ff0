#pragma once
// POST / with X-Amz-Target: AWSCognitoIdentityProviderService.<Action> and an
// application/x-amz-json-1.1 body: the user pool's JSON protocol.
#include <httplib.h>

#include "idp/user_pool.h"

namespace qmh::service {

void install_identity_provider(httplib::Server& server, UserPool& pool);

}  // namespace qmh::service
