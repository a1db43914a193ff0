// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { WorkspaceProfile } from '../../../core/account/WorkspaceProfile';
import { changedProfileFields, profileToForm, validateProfile, type ProfileForm } from './profileFields';

const profile: WorkspaceProfile = {
  id: 'w1',
  name: 'Harbor Goods',
  slug: 'harbor-goods',
  business_name: 'Harbor Goods LLC',
  address_line1: '12 Wharf Street',
  address_line2: null,
  city: 'Portland',
  state: 'Texas',
  postal_code: '04101',
  phone: null,
  email: 'hello@harbor.example',
  tax_id: '01-2345678',
  has_logo: false,
};
const baseline = profileToForm(profile);
const edited = (fields: Partial<ProfileForm>): ProfileForm => ({ ...baseline, ...fields });

const MESSAGES = {
  nameRequired: 'name required',
  businessNameRequired: 'business name required',
  email: 'bad email',
  postalCode: 'bad zip',
  tooLong: (max: number) => `max ${max}`,
};

describe('profileToForm', () => {
  it('opens a stored state name as its code and empty fields as empty text', () => {
    expect(baseline).toMatchObject({ state: 'TX', address_line2: '', phone: '', name: 'Harbor Goods' });
  });
});

describe('changedProfileFields', () => {
  it.each<[string, Partial<ProfileForm>, Record<string, string | null>]>([
    ['nothing changed', {}, {}],
    ['blanks added around a value', { city: '  Portland ' }, {}],
    ['a field changed and changed back', { phone: '' }, {}],
    ['a field changed, trimmed', { city: ' Augusta ' }, { city: 'Augusta' }],
    ['a cleared tax id', { tax_id: '  ' }, { tax_id: null }],
    ['a cleared workspace name, as text', { name: '' }, { name: '' }],
    ['another field beside the unchanged state', { phone: '207-555-0100', state: 'TX' }, { phone: '207-555-0100' }],
    ['a new state', { state: 'ME' }, { state: 'ME' }],
  ])('%s', (_, fields, expected) => {
    expect(changedProfileFields(edited(fields), baseline)).toEqual(expected);
  });
});

describe('validateProfile', () => {
  it.each<[string, Partial<ProfileForm>, Record<string, string>]>([
    ['a valid profile', {}, {}],
    ['five digits', { postal_code: '12345' }, {}],
    ['ZIP+4', { postal_code: '12345-6789' }, {}],
    ['four digits', { postal_code: '1234' }, { postal_code: 'bad zip' }],
    ['nine digits without the hyphen', { postal_code: '123456789' }, { postal_code: 'bad zip' }],
    ['a name of 121 characters', { name: 'n'.repeat(121) }, { name: 'max 120' }],
    ['a name of blanks and an e-mail without a dot', { name: '  ', email: 'ops@shop' }, { name: 'name required', email: 'bad email' }],
    ['no business name', { business_name: '' }, { business_name: 'business name required' }],
  ])('%s', (_, fields, expected) => {
    expect(validateProfile(edited(fields), MESSAGES)).toEqual(expected);
  });
});
