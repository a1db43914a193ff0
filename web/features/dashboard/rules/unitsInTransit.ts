import type { ShipmentRow } from '../model/ShipmentRow';

/** Units still on their way: what each shipment in transit has not yet delivered. */
export function unitsInTransit(shipments: readonly ShipmentRow[]): number {
  return shipments
    .filter((shipment) => shipment.status === 'In transit')
    .reduce((sum, shipment) => sum + Math.max(0, shipment.quantity - (shipment.receivedQuantity ?? 0)), 0);
}
