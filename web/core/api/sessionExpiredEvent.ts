export const SESSION_EXPIRED_EVENT = 'auth:session-expired';

export function announceSessionExpired(): void {
  try {
    window.dispatchEvent(new Event(SESSION_EXPIRED_EVENT));
  } catch {
    // Nobody to tell (no window): the caller still gets its 401.
  }
}
