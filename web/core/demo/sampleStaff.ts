import { DEMO_USER } from '../session/demoUser';

/** The demo business's staff, numbered from 1 as the sample rows refer to them; the first is the demo user. */
export const SAMPLE_STAFF: readonly string[] = [
  DEMO_USER.name,
  'Mara Velden',
  'Tomas Okafor',
  'Ines Calder',
  'Ruben Aske',
  'Celia Moorland',
  'Jonah Brisco',
];

/** Staff member number `n` (1-based). */
export const staff = (n: number): string => SAMPLE_STAFF[n - 1];
