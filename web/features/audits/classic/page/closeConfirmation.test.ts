// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { closeConfirmation } from './closeConfirmation';

describe('closeConfirmation', () => {
  it.each([
    ['complete', 2, 'Complete this audit?', '2 units are still unaccounted for. Completing this audit records them as unaccounted and closes the count.', 'Complete audit'],
    ['complete', 1, 'Complete this audit?', '1 unit is still unaccounted for. Completing this audit records them as unaccounted and closes the count.', 'Complete audit'],
    ['cancel', 3, 'Cancel this audit?', '3 units are still unaccounted for. Cancelling this audit closes the count and keeps everything already recorded.', 'Cancel audit'],
  ] as const)('%s with %i unaccounted', (action, count, title, message, confirmLabel) => {
    expect(closeConfirmation(action, count)).toEqual({ title, message, confirmLabel });
  });
});
