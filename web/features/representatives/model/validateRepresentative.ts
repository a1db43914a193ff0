import { EMAIL_PATTERN } from '../../../core/forms/emailPattern';
import { isBlank } from '../../../core/forms/isBlank';
import type { Representative } from './Representative';
import type { RepresentativeValues } from './RepresentativeValues';
import { repText } from './repText';

export const REP_NAME_MAX = 120;
const MIN_PHONE_DIGITS = 7;

export type RepresentativeErrors = Partial<Record<keyof RepresentativeValues, string>>;

function emailError(email: string, representatives: readonly Pick<Representative, 'id' | 'email'>[], id: string | undefined): string | undefined {
  if (email === '') return undefined;
  if (!EMAIL_PATTERN.test(email)) return repText('validation.email');
  const lower = email.toLowerCase();
  const taken = representatives.some((other) => other.id !== id && other.email.trim().toLowerCase() === lower);
  return taken ? repText('validation.emailTaken') : undefined;
}

/** Each field's first failing rule, in the order name, e-mail, phone, rate, target; empty when valid. */
export function validateRepresentative(values: RepresentativeValues, representatives: readonly Pick<Representative, 'id' | 'email'>[], id?: string): RepresentativeErrors {
  const errors: RepresentativeErrors = {};
  const name = values.name.trim();
  if (name === '') errors.name = repText('validation.name');
  else if (name.length > REP_NAME_MAX) errors.name = repText('validation.nameTooLong', { max: REP_NAME_MAX });
  const email = emailError(values.email.trim(), representatives, id);
  if (email) errors.email = email;
  if (!isBlank(values.phone) && values.phone.replace(/\D/g, '').length < MIN_PHONE_DIGITS) errors.phone = repText('validation.phone');
  const rate = values.commissionRate;
  if (!Number.isFinite(rate) || rate < 0 || rate > 100) errors.commissionRate = repText('validation.commissionRate');
  if (!Number.isFinite(values.monthlyTarget) || values.monthlyTarget < 0) errors.monthlyTarget = repText('validation.monthlyTarget');
  return errors;
}
