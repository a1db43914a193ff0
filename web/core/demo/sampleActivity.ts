import type { ActivityRow } from './ActivityRow';
import { staff } from './sampleStaff';

/** The dashboard's activity until a store has its own, newest first. */
export const SAMPLE_ACTIVITY: readonly ActivityRow[] = [
  { time: '10:24 AM', activity: 'Invoice created', reference: 'INV-2025-0418', user: staff(2), status: 'Completed' },
  { time: '09:47 AM', activity: 'Stock alert reviewed', reference: 'QMH-2310', user: staff(4), status: 'Completed' },
  { time: '09:12 AM', activity: 'Shipment dispatched', reference: 'SHP-2026-0048', user: staff(3), status: 'Pending' },
  { time: '08:36 AM', activity: 'Stock adjustment', reference: 'QMH-1042', user: staff(1), status: 'Completed' },
  { time: 'Apr 29, 5:14 PM', activity: 'Customer created', reference: 'CUST-0198', user: staff(2), status: 'Completed' },
  { time: 'Apr 29, 3:02 PM', activity: 'Transit updated', reference: 'SHP-2026-0046', user: staff(7), status: 'In transit' },
];
