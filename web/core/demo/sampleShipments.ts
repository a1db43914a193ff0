import { SAMPLE_PRODUCTS } from './sampleProducts';

export interface SampleShipment {
  id: string;
  direction: 'Outgoing' | 'Incoming';
  product: string;
  sku: string;
  quantity: number;
  receivedQuantity: number;
  origin: string;
  destination: string;
  /** Display text. */
  expectedDate: string;
  carrier: string;
  trackingNumber: string;
  status: 'In transit' | 'Partially received' | 'Received' | 'Ready to ship';
}

const SUPPLIERS = ['Ridgeline Tool Supply', 'Coastal Safety Wholesale', 'Brightwire Electrical'];
const CARRIERS = ['Swiftline Freight', 'Meridian Parcel', 'Keystone Logistics'];

const nameOf = (sku: string): string => SAMPLE_PRODUCTS.find((product) => product.sku === sku)!.name;

type Row = Omit<SampleShipment, 'product'>;
const row = (fields: Row): SampleShipment => ({ ...fields, product: nameOf(fields.sku) });

/** The dashboard's shipments until a store has its own. */
export const SAMPLE_SHIPMENTS: readonly SampleShipment[] = [
  row({ id: 'SHP-2026-0048', direction: 'Outgoing', sku: 'QMH-1042', quantity: 8, receivedQuantity: 0, origin: 'Main Store', destination: 'Warehouse B', expectedDate: 'Sep 27, 2026', carrier: 'QMH Fleet', trackingNumber: 'QMH-884210', status: 'In transit' }),
  row({ id: 'SHP-2026-0047', direction: 'Incoming', sku: 'QMH-2310', quantity: 12, receivedQuantity: 0, origin: SUPPLIERS[0], destination: 'Main Store', expectedDate: 'Sep 26, 2026', carrier: CARRIERS[0], trackingNumber: 'SWF-310447', status: 'In transit' }),
  row({ id: 'SHP-2026-0046', direction: 'Incoming', sku: 'QMH-1907', quantity: 6, receivedQuantity: 2, origin: 'Warehouse B', destination: 'Main Store', expectedDate: 'Sep 26, 2026', carrier: 'QMH Fleet', trackingNumber: 'QMH-774209', status: 'Partially received' }),
  row({ id: 'SHP-2026-0045', direction: 'Outgoing', sku: 'QMH-2754', quantity: 10, receivedQuantity: 10, origin: 'Main Store', destination: 'Santiago Store', expectedDate: 'Sep 24, 2026', carrier: CARRIERS[1], trackingNumber: 'MPX-602158', status: 'Received' }),
  row({ id: 'SHP-2026-0044', direction: 'Outgoing', sku: 'QMH-3208', quantity: 2, receivedQuantity: 0, origin: 'Main Store', destination: 'Warehouse B', expectedDate: 'Sep 28, 2026', carrier: 'QMH Fleet', trackingNumber: 'Pending', status: 'Ready to ship' }),
  row({ id: 'SHP-2026-0043', direction: 'Incoming', sku: 'QMH-1541', quantity: 30, receivedQuantity: 0, origin: SUPPLIERS[1], destination: 'Main Store', expectedDate: 'Sep 29, 2026', carrier: CARRIERS[0], trackingNumber: 'SWF-318902', status: 'In transit' }),
  row({ id: 'SHP-2026-0042', direction: 'Outgoing', sku: 'QMH-0884', quantity: 4, receivedQuantity: 0, origin: 'Main Store', destination: 'Santiago Store', expectedDate: 'Sep 30, 2026', carrier: CARRIERS[1], trackingNumber: 'MPX-611730', status: 'In transit' }),
  row({ id: 'SHP-2026-0041', direction: 'Incoming', sku: 'QMH-1042', quantity: 15, receivedQuantity: 15, origin: SUPPLIERS[2], destination: 'Main Store', expectedDate: 'Sep 23, 2026', carrier: CARRIERS[2], trackingNumber: 'KSL-205561', status: 'Received' }),
];
