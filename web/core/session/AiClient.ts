import type { AiAvailability } from './AiAvailability';

/** The session's road to the AI service; present only in a build with an AI base URL. */
export interface AiClient {
  availability: () => AiAvailability;
}
