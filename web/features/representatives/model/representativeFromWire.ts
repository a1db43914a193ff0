import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { numberOrZero } from '../../../core/money/numberOrZero';
import type { Representative } from './Representative';
import type { RepresentativeRecord } from './RepresentativeRecord';

export function representativeFromWire(record: RepresentativeRecord): Representative {
  return {
    id: record.id,
    name: record.name,
    email: record.email ?? '',
    phone: record.phone ?? '',
    notes: record.notes ?? '',
    role: record.role,
    status: record.is_active ? 'Active' : 'Inactive',
    commissionRate: numberOrZero(record.commission_rate),
    monthlyTarget: numberOrZero(record.monthly_target),
    terms: (record.terms ?? []).map((term) => ({
      effectiveMonth: term.effective_month,
      monthlyTarget: numberOrZero(term.monthly_target),
      commissionRate: numberOrZero(term.commission_rate),
    })),
    rowVersion: record.row_version,
    createdAt: String(normalizeUtcTimestamp(record.created_at)),
    updatedAt: String(normalizeUtcTimestamp(record.updated_at)),
  };
}
