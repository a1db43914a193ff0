/** Per reason, the keys under `movement.` of the action and of the event with and without a reference. */
export interface MovementReasonTexts {
  action: string;
  withReference: string;
  withoutReference: string;
}

export const MOVEMENT_REASONS: Record<string, MovementReasonTexts> = {
  product_created: { action: 'productAdded', withReference: 'productCreated', withoutReference: 'productCreated' },
  adjustment: { action: 'manualAdjustment', withReference: 'adjustment', withoutReference: 'adjustment' },
  intake: { action: 'stockIncrease', withReference: 'intake', withoutReference: 'intake' },
  sale: { action: 'stockDecrease', withReference: 'soldOn', withoutReference: 'invoiceSent' },
  sale_cancelled: { action: 'stockIncrease', withReference: 'refCancelled', withoutReference: 'invoiceCancelled' },
  return: { action: 'stockIncrease', withReference: 'customerReturnRef', withoutReference: 'customerReturn' },
  exchange: { action: 'stockDecrease', withReference: 'exchangeRef', withoutReference: 'exchange' },
  return_voided: { action: 'manualAdjustment', withReference: 'returnDeletedRef', withoutReference: 'returnDeleted' },
  received: { action: 'stockIncrease', withReference: 'receivedRef', withoutReference: 'received' },
  transit_out: { action: 'sentToTransit', withReference: 'sentToRef', withoutReference: 'sentToTransit' },
  transit_in: { action: 'backFromTransit', withReference: 'backFromRef', withoutReference: 'backFromTransit' },
  transfer_out: { action: 'transferOut', withReference: 'transferRef', withoutReference: 'transferOut' },
  transfer_in: { action: 'transferIn', withReference: 'transferRef', withoutReference: 'transferIn' },
};
