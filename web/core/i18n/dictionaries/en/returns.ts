export const RETURNS_EN = {
  statusLabel: {
    received: 'Received',
    pendingInspection: 'Pending inspection',
    restockCandidate: 'Approved for restock',
    needsRepair: 'Needs repair',
    damaged: 'Damaged',
    complete: 'Completed',
    onHold: 'On hold',
  },
  values: {
    resolution: {
      exchange: 'Exchange',
      storeCredit: 'Store credit',
      refund: 'Refund',
    },
    reason: {
      defective: 'Defective',
      wrongItem: 'Wrong item',
      damagedInDelivery: 'Damaged in delivery',
      notAsDescribed: 'Not as described',
      changedMind: 'Changed mind',
      other: 'Other',
    },
  },
};
