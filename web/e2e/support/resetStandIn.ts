import { control } from './standIn';

/** Once per run: the seeded state, whatever an earlier run on a reused stand-in left behind. */
export default async function resetStandIn(): Promise<void> {
  await control('POST', 'reset');
}
