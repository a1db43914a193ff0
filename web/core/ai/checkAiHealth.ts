import { aiBaseUrl } from './aiBaseUrl';
import { AI_ENDPOINTS } from './aiEndpoints';
import { aiRequest } from './aiRequest';

/** Whether the AI service answers; never rejects. */
export async function checkAiHealth(): Promise<boolean> {
  try {
    const answer = await aiRequest(aiBaseUrl() + AI_ENDPOINTS.health, { requiresAuth: false });
    if (answer !== null && typeof answer === 'object' && 'ok' in answer) return Boolean((answer as { ok: unknown }).ok);
    return true;
  } catch {
    return false;
  }
}
