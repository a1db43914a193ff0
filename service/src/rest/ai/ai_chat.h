#pragma once
// POST /api/ai/chat: fixed answers chosen by a word of the prompt, plain or
// as an event stream, for the assistant's flows and tests to rely on.
#include "rest/api_router.h"

namespace qmh::service {

void install_ai_chat_routes(ApiRouter& router);

// /__test__/ai-stream-cut {after_frames}: the next streamed answer ends its
// connection after that many frames, without its last chunk.
void install_ai_test_controls(ApiRouter& router);

}  // namespace qmh::service
