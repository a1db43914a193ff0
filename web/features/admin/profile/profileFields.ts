import type { WorkspaceProfile } from '../../../core/account/WorkspaceProfile';
import { EMAIL_PATTERN } from '../../../core/forms/emailPattern';
import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { normalizeStateCode } from '../../../core/reference/normalizeStateCode';

/** The editable fields of the workspace profile, in form order. */
export const PROFILE_FIELDS = ['name', 'business_name', 'address_line1', 'address_line2', 'city', 'state', 'postal_code', 'phone', 'email', 'tax_id'] as const;

export type ProfileFieldName = (typeof PROFILE_FIELDS)[number];
export type ProfileForm = Record<ProfileFieldName, string>;
type RequiredField = 'name' | 'business_name';
/** The required fields are sent as text, every other one as text or null. */
export type ProfileChanges = Partial<Record<RequiredField, string> & Record<Exclude<ProfileFieldName, RequiredField>, string | null>>;

export const PROFILE_FIELD_LIMITS: Record<ProfileFieldName, number> = {
  name: 120,
  business_name: 255,
  address_line1: 255,
  address_line2: 255,
  city: 120,
  state: 64,
  postal_code: 20,
  phone: 40,
  email: 320,
  tax_id: 40,
};

export const ZIP_PATTERN = /^\d{5}(-\d{4})?$/;

const REQUIRED: ReadonlySet<ProfileFieldName> = new Set<RequiredField>(['name', 'business_name']);

export function profileToForm(profile: WorkspaceProfile): ProfileForm {
  const form = Object.fromEntries(PROFILE_FIELDS.map((field) => [field, (profile[field] as string | null | undefined) ?? ''])) as ProfileForm;
  form.state = normalizeStateCode(form.state);
  return form;
}

/** The PATCH body: each field whose trimmed value changed, trimmed; an emptied optional field as null. */
export function changedProfileFields(form: ProfileForm, baseline: ProfileForm): ProfileChanges {
  const changes: ProfileChanges = {};
  for (const field of PROFILE_FIELDS) {
    const value = form[field].trim();
    if (value === baseline[field].trim()) continue;
    (changes as Record<ProfileFieldName, string | null>)[field] = value === '' && !REQUIRED.has(field) ? null : value;
  }
  return changes;
}

export interface ProfileMessages {
  nameRequired: string;
  businessNameRequired: string;
  email: string;
  postalCode: string;
  tooLong: (max: number) => string;
}

/** One message per field that breaks a rule, the first rule that applies, on the trimmed values. */
export function validateProfile(form: ProfileForm, messages: ProfileMessages): FieldErrors {
  const errors: FieldErrors = {};
  for (const field of PROFILE_FIELDS) {
    const value = form[field].trim();
    if (field === 'name' && value === '') errors[field] = messages.nameRequired;
    else if (field === 'business_name' && value === '') errors[field] = messages.businessNameRequired;
    else if (field === 'email' && value !== '' && !EMAIL_PATTERN.test(value)) errors[field] = messages.email;
    else if (field === 'postal_code' && value !== '' && !ZIP_PATTERN.test(value)) errors[field] = messages.postalCode;
    else if (value.length > PROFILE_FIELD_LIMITS[field]) errors[field] = messages.tooLong(PROFILE_FIELD_LIMITS[field]);
  }
  return errors;
}

/** The profile as the form now reads, for the live header preview. */
export function profileWithForm(profile: WorkspaceProfile, form: ProfileForm): WorkspaceProfile {
  const merged: Record<string, unknown> = { ...profile };
  for (const field of PROFILE_FIELDS) {
    const value = form[field].trim();
    merged[field] = REQUIRED.has(field) ? value : value || null;
  }
  return merged as WorkspaceProfile;
}
