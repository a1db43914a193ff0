import type { TokenKey } from './tokenKeys';

declare global {
  interface Window {
    /** The host's answers to the reads the page document makes before the scripts load (index.html). */
    __QMH_STARTUP_TOKENS__?: Partial<Record<TokenKey, Promise<unknown>>>;
  }
}

/** The page document's early reads of the stored entries, handed over once: a later reader asks the host itself. */
export function takeStartupTokenAnswers(): Partial<Record<TokenKey, Promise<unknown>>> {
  const answers = window.__QMH_STARTUP_TOKENS__ ?? {};
  delete window.__QMH_STARTUP_TOKENS__;
  return answers;
}
