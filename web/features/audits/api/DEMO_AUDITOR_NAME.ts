/** Who runs the demo's local counts. */
export const DEMO_AUDITOR_NAME = 'Marisol Quintero';
