/** How long a code held in view stays one scan: the audit camera's window, for every camera. */
export const CAMERA_REPEAT_MS = 2000;

/** A check that accepts a code unless the same code was accepted less than `windowMs` ago. */
export function repeatFilter(windowMs = CAMERA_REPEAT_MS, now: () => number = Date.now): (code: string) => boolean {
  const accepted = new Map<string, number>();
  return (code) => {
    const at = now();
    const last = accepted.get(code);
    if (last !== undefined && at - last < windowMs) return false;
    accepted.set(code, at);
    return true;
  };
}
