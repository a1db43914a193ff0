import type { AuditSummary } from '../rules/classicAuditTypes';

// The pie's slices in drawing order, clockwise from 12 o'clock.
export const AUDIT_RESULT_SLICES = [
  { label: 'Verified', count: (summary: AuditSummary) => summary.verified_count, fill: 'fill-success', swatch: 'bg-success' },
  { label: 'Missing', count: (summary: AuditSummary) => summary.missing_count, fill: 'fill-error', swatch: 'bg-error' },
  { label: 'Unaccounted', count: (summary: AuditSummary) => summary.unaccounted_count, fill: 'fill-primary-medium', swatch: 'bg-primary-medium' },
] as const;
