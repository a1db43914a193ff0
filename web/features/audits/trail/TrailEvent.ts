export type MovementSeverity = 'Normal' | 'Warning' | 'Adjustment' | 'Critical';

export interface TrailChange {
  field: string;
  previous: string;
  next: string;
}

/** One row of the trail, in the language of the moment it was loaded. */
export interface TrailEvent {
  id: string;
  timestamp: string;
  product: string;
  sku: string;
  action: string;
  eventType: string;
  previousValue: string;
  newValue: string;
  performedBy: string;
  severity: MovementSeverity;
  location: string;
  detail: string;
  changes: TrailChange[];
}

export interface TrailPage {
  events: TrailEvent[];
  total: number;
}
