// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ClassicContactFields } from '../../../core/classic/contacts/ClassicContact';
import { classicRepresentativeToWire } from './api/classicRepresentativeToWire';
import { validateClassicRepresentative } from './page/validateClassicRepresentative';

const fields = (overrides: Partial<ClassicContactFields> = {}): ClassicContactFields => ({ name: 'Ana Ruiz', email: 'ana@ruiz.example', phone: '', address: '', notes: '', ...overrides });

describe('the older representative body and checks', () => {
  it.each([
    ['only the name when the rest is blank', fields({ email: ' ', phone: '', notes: '' }), { name: 'Ana Ruiz' }],
    ['every text trimmed, and no address', fields({ name: ' Ana ', email: ' a@b.co ', phone: ' 555 ', address: '1 Main', notes: ' vip ' }), { name: 'Ana', email: 'a@b.co', phone: '555', notes: 'vip' }],
  ])('%s', (_name, input, expected) => {
    expect(classicRepresentativeToWire(input)).toEqual(expected);
  });

  it.each([
    ['a blank name', fields({ name: ' ' }), { name: 'Name is required' }],
    ['no e-mail at all', fields({ email: '' }), {}],
    ['an e-mail the customers page would refuse', fields({ email: ' not-an-email' }), {}],
  ])('%s', (_name, input, expected) => {
    expect(validateClassicRepresentative(input)).toEqual(expected);
  });
});
