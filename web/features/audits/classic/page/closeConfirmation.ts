export type CloseAction = 'complete' | 'cancel';

export interface CloseConfirmation {
  title: string;
  message: string;
  confirmLabel: string;
}

/** What a close asks while units are still unaccounted for. */
export function closeConfirmation(action: CloseAction, unaccounted: number): CloseConfirmation {
  const still = unaccounted === 1 ? '1 unit is still unaccounted for' : `${unaccounted} units are still unaccounted for`;
  return action === 'complete'
    ? {
        title: 'Complete this audit?',
        message: `${still}. Completing this audit records them as unaccounted and closes the count.`,
        confirmLabel: 'Complete audit',
      }
    : {
        title: 'Cancel this audit?',
        message: `${still}. Cancelling this audit closes the count and keeps everything already recorded.`,
        confirmLabel: 'Cancel audit',
      };
}
