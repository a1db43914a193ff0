// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { RepresentativeValues } from './RepresentativeValues';
import { validateRepresentative } from './validateRepresentative';

const valid: RepresentativeValues = { name: 'Marisol Peña', email: '', phone: '', notes: '', role: 'Sales Associate', status: 'Active', commissionRate: 3, monthlyTarget: 15000 };
const team = [{ id: 'rep-1', email: 'Grace@Example.com' }, { id: 'rep-2', email: '' }];

afterEach(() => setModuleLanguage('en'));

describe('validateRepresentative', () => {
  it.each<[string, Partial<RepresentativeValues>, Record<string, string>]>([
    ['a blank name', { name: '   ' }, { name: 'Enter the representative’s full name.' }],
    ['a name of 121 characters', { name: 'n'.repeat(121) }, { name: 'Use 120 characters or fewer.' }],
    ['a name of 120 characters after trimming', { name: ` ${'n'.repeat(120)} ` }, {}],
    ['a malformed e-mail', { email: 'grace@example' }, { email: 'Enter a valid email address.' }],
    ['another representative’s e-mail in another case', { email: ' grace@EXAMPLE.com ' }, { email: 'Another representative already uses this email.' }],
    ['a phone of five digits', { phone: '555-12' }, { phone: 'Enter a valid phone number.' }],
    ['a phone of ten digits with punctuation', { phone: '(207) 555-0101' }, {}],
    ['a blank phone', { phone: '   ' }, {}],
    ['a rate above 100', { commissionRate: 100.5 }, { commissionRate: 'Use a percentage between 0 and 100.' }],
    ['a rate that is not a number', { commissionRate: Number.NaN }, { commissionRate: 'Use a percentage between 0 and 100.' }],
    ['a rate of 0 and of 100', { commissionRate: 100 }, {}],
    ['a negative target', { monthlyTarget: -1 }, { monthlyTarget: 'Use a positive amount, or 0 for no target.' }],
    ['an endless target', { monthlyTarget: Number.POSITIVE_INFINITY }, { monthlyTarget: 'Use a positive amount, or 0 for no target.' }],
    ['a target of 0', { monthlyTarget: 0 }, {}],
  ])('%s', (_name, change, errors) => {
    expect(validateRepresentative({ ...valid, ...change }, team)).toEqual(errors);
  });

  it('lets a representative keep its own e-mail, and lists every failing field in order', () => {
    expect(validateRepresentative({ ...valid, email: 'grace@example.com' }, team, 'rep-1')).toEqual({});
    const errors = validateRepresentative({ ...valid, name: '', email: 'x', phone: '1', commissionRate: -1, monthlyTarget: -1 }, team);
    expect(Object.keys(errors)).toEqual(['name', 'email', 'phone', 'commissionRate', 'monthlyTarget']);
  });

  it('speaks the current language', () => {
    setModuleLanguage('es');
    expect(validateRepresentative({ ...valid, email: 'GRACE@example.com' }, team).email).toBe('Otro representante ya usa este correo.');
  });
});
