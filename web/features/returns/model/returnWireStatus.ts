import type { ReturnStatus } from './ReturnRecord';

/** The REST form of each status. */
export const RETURN_WIRE_STATUSES: Readonly<Record<string, ReturnStatus>> = {
  received: 'Received',
  'pending-inspection': 'Pending inspection',
  'restock-candidate': 'Restock candidate',
  'needs-repair': 'Needs repair',
  damaged: 'Damaged',
  'return-complete': 'Complete',
  hold: 'On hold',
};

const WIRE_BY_STATUS = new Map(Object.entries(RETURN_WIRE_STATUSES).map(([wire, status]) => [status, wire]));

export function returnStatusToWire(status: ReturnStatus): string {
  return WIRE_BY_STATUS.get(status) ?? status;
}

export function returnStatusFromWire(wire: string): ReturnStatus | undefined {
  return Object.hasOwn(RETURN_WIRE_STATUSES, wire) ? RETURN_WIRE_STATUSES[wire] : undefined;
}
