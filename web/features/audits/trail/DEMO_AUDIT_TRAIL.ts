import type { MovementSeverity, TrailChange, TrailEvent } from './TrailEvent';

interface SampleEvent {
  id: number;
  at: string;
  product: [name: string, sku: string];
  action: string;
  eventType: string;
  values: [previous: string, next: string];
  performedBy: string;
  detail: string;
  severity: MovementSeverity;
  location: string;
  changes: TrailChange[];
}

const onHand = (previous: number, next: number): TrailChange => ({
  field: 'Stock on hand',
  previous: `${previous} units`,
  next: `${next} units (${next > previous ? '+' : ''}${next - previous})`,
});

const DRIVER: SampleEvent['product'] = ['Cordless Impact Driver', 'QMH-1042'];
const TYRE: SampleEvent['product'] = ['All-Terrain Tire 265/70R17', 'QMH-0884'];
const LIGHT: SampleEvent['product'] = ['Industrial LED Work Light', 'QMH-2310'];
const JACK: SampleEvent['product'] = ['Hydraulic Floor Jack 3 Ton', 'QMH-1907'];
const GLOVES: SampleEvent['product'] = ['Safety Gloves, Large', 'QMH-1541'];
const METER: SampleEvent['product'] = ['Digital Multimeter Pro', 'QMH-2754'];
const CABINET: SampleEvent['product'] = ['Heavy Duty Tool Cabinet', 'QMH-3208'];

// Ten days of a hardware store's stock log, newest first; times are local (no zone).
const SAMPLES: SampleEvent[] = [
  { id: 1048, at: '2026-09-29T16:42:00', product: DRIVER, action: 'Stock decrease', eventType: 'Sold on INV-2026-0152', values: ['On hand: 15', 'On hand: 11'], performedBy: 'Invoice INV-2026-0152', detail: 'Invoice INV-2026-0152 · Counter sale', severity: 'Normal', location: 'Warehouse A, Shelf 3', changes: [onHand(15, 11)] },
  { id: 1047, at: '2026-09-29T10:05:00', product: TYRE, action: 'Low stock alert', eventType: 'Reorder point reached', values: ['On hand: 5', 'On hand: 4'], performedBy: 'Reorder monitor', detail: 'Reorder monitor · Invoice INV-2026-0150', severity: 'Warning', location: 'Warehouse B, Rack 1', changes: [onHand(5, 4), { field: 'Reorder point', previous: '—', next: '4 units' }] },
  { id: 1046, at: '2026-09-28T14:20:00', product: LIGHT, action: 'Stock decrease', eventType: 'Sold on INV-2026-0149', values: ['On hand: 1', 'On hand: 0'], performedBy: 'R. Okafor', detail: 'R. Okafor · Sales associate', severity: 'Critical', location: 'Warehouse C, Shelf 7', changes: [onHand(1, 0)] },
  { id: 1045, at: '2026-09-27T11:30:00', product: JACK, action: 'Manual adjustment', eventType: 'Manual stock adjustment', values: ['On hand: 12', 'On hand: 11'], performedBy: 'J. Alvarez', detail: 'J. Alvarez · Floor manager', severity: 'Adjustment', location: 'Warehouse B, Rack 4', changes: [onHand(12, 11), { field: 'Note', previous: '—', next: 'Damaged in storage' }] },
  { id: 1044, at: '2026-09-26T09:15:00', product: GLOVES, action: 'Serial printed', eventType: 'Serial labels printed', values: ['—', 'Batch SN-1541-0001 to 0012'], performedBy: 'M. Chen', detail: 'M. Chen · Receiving clerk', severity: 'Normal', location: 'Warehouse D, Shelf 2', changes: [{ field: 'Serial labels', previous: '—', next: '12 labels' }] },
  { id: 1043, at: '2026-09-25T17:50:00', product: METER, action: 'Price updated', eventType: 'Selling price changed', values: ['$59.99', '$64.99'], performedBy: 'J. Alvarez', detail: 'J. Alvarez · Floor manager', severity: 'Adjustment', location: 'Warehouse C, Shelf 2', changes: [{ field: 'Price', previous: '$59.99', next: '$64.99' }] },
  { id: 1042, at: '2026-09-25T08:40:00', product: CABINET, action: 'Location changed', eventType: 'Moved to another bin', values: ['Bin A-07-01', 'Bin A-08-03'], performedBy: 'M. Chen', detail: 'M. Chen · Receiving clerk', severity: 'Adjustment', location: 'Warehouse A, Rack 8', changes: [{ field: 'Bin', previous: 'A-07-01', next: 'A-08-03' }] },
  { id: 1041, at: '2026-09-24T15:10:00', product: DRIVER, action: 'Stock increase', eventType: 'Purchase order PO-2026-0311 received', values: ['On hand: 9', 'On hand: 15'], performedBy: 'PO-2026-0311', detail: 'PO-2026-0311 · Harborline Supply', severity: 'Normal', location: 'Warehouse A, Shelf 3', changes: [onHand(9, 15), { field: 'Document', previous: '—', next: 'PO-2026-0311' }] },
  { id: 1040, at: '2026-09-23T13:25:00', product: TYRE, action: 'Barcode scanned', eventType: 'Barcode scanned at the counter', values: ['—', 'Scan 0 12345 67890 5'], performedBy: 'R. Okafor', detail: 'R. Okafor · Sales associate', severity: 'Normal', location: 'Warehouse B, Rack 1', changes: [{ field: 'Last scan', previous: '—', next: 'Counter 2' }] },
  { id: 1039, at: '2026-09-22T10:00:00', product: LIGHT, action: 'Low stock alert', eventType: 'Reorder point reached', values: ['On hand: 4', 'On hand: 3'], performedBy: 'Reorder monitor', detail: 'Reorder monitor · Invoice INV-2026-0144', severity: 'Warning', location: 'Warehouse C, Shelf 7', changes: [onHand(4, 3)] },
  { id: 1038, at: '2026-09-21T16:30:00', product: JACK, action: 'Item created', eventType: 'Product created with opening stock', values: ['—', 'On hand: 12'], performedBy: 'J. Alvarez', detail: 'J. Alvarez · Floor manager', severity: 'Normal', location: 'Warehouse B, Rack 4', changes: [onHand(0, 12)] },
  { id: 1037, at: '2026-09-21T09:45:00', product: GLOVES, action: 'Manual adjustment', eventType: 'Manual stock adjustment', values: ['On hand: 11', 'On hand: 10'], performedBy: 'M. Chen', detail: 'M. Chen · Receiving clerk', severity: 'Warning', location: 'Warehouse D, Shelf 2', changes: [onHand(11, 10)] },
  { id: 1036, at: '2026-09-20T14:05:00', product: METER, action: 'Stock increase', eventType: 'Back from transit', values: ['On hand: 18', 'On hand: 24'], performedBy: 'Transit shipment TR-0419', detail: 'Transit shipment TR-0419 · North Branch', severity: 'Normal', location: 'Warehouse C, Shelf 2', changes: [onHand(18, 24), { field: 'Document', previous: '—', next: 'TR-0419' }] },
  { id: 1035, at: '2026-09-20T08:30:00', product: CABINET, action: 'Item deleted', eventType: 'Duplicate listing removed', values: ['On hand: 1', 'Removed'], performedBy: 'J. Alvarez', detail: 'J. Alvarez · Floor manager', severity: 'Adjustment', location: 'Warehouse A, Rack 8', changes: [{ field: 'Listing', previous: 'Active', next: 'Removed' }] },
];

/** The local service's trail: fourteen sample events in English. */
export const DEMO_AUDIT_TRAIL: readonly TrailEvent[] = SAMPLES.map((sample) => ({
  id: `AUD-${sample.id}`,
  timestamp: sample.at,
  product: sample.product[0],
  sku: sample.product[1],
  action: sample.action,
  eventType: sample.eventType,
  previousValue: sample.values[0],
  newValue: sample.values[1],
  performedBy: sample.performedBy,
  severity: sample.severity,
  location: sample.location,
  detail: sample.detail,
  changes: sample.changes,
}));
