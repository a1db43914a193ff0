/** The labelled lines that carry reason, resolution and refund inside a return's notes. */
export const RETURN_NOTE_LABELS = {
  reason: 'Reason: ',
  resolution: 'Resolution: ',
  refundMethod: 'Refund method: ',
  refundAmount: 'Refund amount: ',
} as const;
