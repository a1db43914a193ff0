// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ClassicContactFields } from '../../../core/classic/contacts/ClassicContact';
import { classicCustomerToWire } from './api/classicCustomerToWire';
import { validateClassicCustomer } from './page/validateClassicCustomer';

const fields = (overrides: Partial<ClassicContactFields> = {}): ClassicContactFields => ({ name: 'Ana Ruiz', email: 'ana@ruiz.example', phone: '', address: '', notes: '', ...overrides });

describe('the older customer body', () => {
  it.each([
    ['blank phone, address and notes are left out', fields({ phone: ' ', address: '' }), { name: 'Ana Ruiz', email: 'ana@ruiz.example' }],
    ['every text is trimmed', fields({ name: ' Ana ', email: ' a@b.co ', phone: ' 555 ', address: ' 1 Main ', notes: ' vip ' }), { name: 'Ana', email: 'a@b.co', phone: '555', address: '1 Main', notes: 'vip' }],
  ])('%s', (_name, input, expected) => {
    expect(classicCustomerToWire(input)).toEqual(expected);
  });
});

describe('the older customer checks', () => {
  it.each([
    ['a complete customer', fields(), {}],
    ['a blank name', fields({ name: '  ' }), { name: 'Name is required' }],
    ['a blank e-mail', fields({ email: ' ' }), { email: 'Email is required' }],
    ['a leading blank in the e-mail', fields({ email: ' a@b.co' }), { email: 'Invalid email format' }],
    ['an e-mail without a dot after the at sign', fields({ email: 'a@b' }), { email: 'Invalid email format' }],
    ['both at once', fields({ name: '', email: '' }), { name: 'Name is required', email: 'Email is required' }],
  ])('%s', (_name, input, expected) => {
    expect(validateClassicCustomer(input)).toEqual(expected);
  });
});
