#pragma once
// Everything the running service shares between its requests.
#include "clock.h"
#include "crypto/bytes.h"
#include "crypto/signing_key.h"
#include "db/database.h"
#include "http/fault_rules.h"
#include "idp/challenge_store.h"
#include "idp/token_lifetimes.h"
#include "idp/token_service.h"
#include "idp/user_pool.h"
#include "pool_settings.h"
#include "rest/list_answer_cache.h"
#include "rest/signed_in_users.h"

namespace qmh::service {

struct ServiceState {
  ServiceState(Database& database, SigningKey key, const Clock& clock, bool test_controls)
      : clock(clock),
        db(database),
        tokens(std::move(key), pool),
        user_pool(database, pool, tokens, lifetimes, challenges, clock),
        test_controls(test_controls) {}

  const PoolSettings pool;
  const Clock& clock;
  Database& db;
  TokenService tokens;
  TokenLifetimes lifetimes;
  ChallengeStore challenges;
  UserPool user_pool;
  SignedInUsers signed_in_users;
  FaultRules faults;
  // The large seed's lists built at once fit (tens of MiB each, with their compressed forms).
  ListAnswerCache list_answers{256 * 1024 * 1024};
  // Signs list cursors; a restart makes the cursors handed out before it invalid.
  const Bytes cursor_key = random_bytes(32);
  const bool test_controls;
};

}  // namespace qmh::service
