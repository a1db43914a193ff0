import type { Representative } from './Representative';

/** What the form edits and the service writes. */
export type RepresentativeValues = Pick<Representative, 'name' | 'email' | 'phone' | 'notes' | 'role' | 'status' | 'commissionRate' | 'monthlyTarget'>;

export function representativeValues(representative: Representative): RepresentativeValues {
  const { name, email, phone, notes, role, status, commissionRate, monthlyTarget } = representative;
  return { name, email, phone, notes, role, status, commissionRate, monthlyTarget };
}
