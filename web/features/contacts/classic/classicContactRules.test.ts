import { describe, expect, it } from 'vitest';
import type { ClassicContactFields } from './api/ClassicContact';
import { classicCustomerBody } from './api/classicCustomerBody';
import { classicRepresentativeBody } from './api/classicRepresentativeBody';
import { validateClassicCustomer } from './page/validateClassicCustomer';
import { validateClassicRepresentative } from './page/validateClassicRepresentative';

const fields = (overrides: Partial<ClassicContactFields> = {}): ClassicContactFields => ({ name: 'Ana Ruiz', email: 'ana@ruiz.example', phone: '', address: '', notes: '', ...overrides });

describe('the older customer body', () => {
  it.each([
    ['blank phone, address and notes are left out', fields({ phone: ' ', address: '' }), { name: 'Ana Ruiz', email: 'ana@ruiz.example' }],
    ['every text is trimmed', fields({ name: ' Ana ', email: ' a@b.co ', phone: ' 555 ', address: ' 1 Main ', notes: ' vip ' }), { name: 'Ana', email: 'a@b.co', phone: '555', address: '1 Main', notes: 'vip' }],
  ])('%s', (_name, input, expected) => {
    expect(classicCustomerBody(input)).toEqual(expected);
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

describe('the older representative body and checks', () => {
  it.each([
    ['only the name when the rest is blank', fields({ email: ' ', phone: '', notes: '' }), { name: 'Ana Ruiz' }],
    ['every text trimmed, and no address', fields({ name: ' Ana ', email: ' a@b.co ', phone: ' 555 ', address: '1 Main', notes: ' vip ' }), { name: 'Ana', email: 'a@b.co', phone: '555', notes: 'vip' }],
  ])('%s', (_name, input, expected) => {
    expect(classicRepresentativeBody(input)).toEqual(expected);
  });

  it.each([
    ['a blank name', fields({ name: ' ' }), { name: 'Name is required' }],
    ['no e-mail at all', fields({ email: '' }), {}],
    ['an e-mail the customers page would refuse', fields({ email: ' not-an-email' }), {}],
  ])('%s', (_name, input, expected) => {
    expect(validateClassicRepresentative(input)).toEqual(expected);
  });
});
