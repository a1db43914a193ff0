import { afterAll, beforeAll, vi } from 'vitest';

/**
 * The CRM's tables run in New York time (it has daylight saving) with the clock held at `now`, a local
 * time. The zone must be set before the modules under test load, as their date formats read it then:
 * call `vi.hoisted(() => { process.env.TZ = 'America/New_York'; })` at the top of the file too.
 */
export function holdNewYorkClock(now: () => Date): void {
  beforeAll(() => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(now());
  });
  afterAll(() => {
    vi.useRealTimers();
  });
}
