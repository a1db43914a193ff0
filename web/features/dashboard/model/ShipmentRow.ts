export interface ShipmentRow {
  id: string;
  direction: 'Outgoing' | 'Incoming';
  product: string;
  sku: string;
  quantity: number;
  receivedQuantity?: number;
  origin: string;
  destination: string;
  expectedDate: string;
  carrier: string;
  trackingNumber: string;
  /** "In transit", "Partially received", "Received", "Ready to ship" and the like. */
  status: string;
}
