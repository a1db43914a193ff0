// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { logoTargetSize } from './logoTargetSize';
import { titleCase } from './titleCase';
import { validateLogoFile } from './validateLogoFile';
import type { WorkspaceProfile } from './WorkspaceProfile';
import { workspaceBrand } from './workspaceBrand';

describe('validateLogoFile', () => {
  it.each<[string, string, number, string | null]>([
    ['a PNG of exactly 2 MB', 'image/png', 2_097_152, null],
    ['a PNG one byte over', 'image/png', 2_097_153, 'The logo must be 2 MB or smaller.'],
    ['a small JPEG', 'image/jpeg', 10, null],
    ['a WebP', 'image/webp', 1_000_000, null],
    ['a tiny GIF', 'image/gif', 1, 'Use a PNG, JPEG or WebP image.'],
    ['an oversized GIF: the type is told first', 'image/gif', 9_000_000, 'Use a PNG, JPEG or WebP image.'],
    ['an SVG, which could carry script', 'image/svg+xml', 100, 'Use a PNG, JPEG or WebP image.'],
    ['a file without a type', '', 100, 'Use a PNG, JPEG or WebP image.'],
    ['a type in capitals', 'IMAGE/PNG', 100, 'Use a PNG, JPEG or WebP image.'],
  ])('%s', (_title, type, size, expected) => {
    expect(validateLogoFile({ type, size })).toBe(expected);
  });
});

describe('logoTargetSize', () => {
  it.each<[number, number, number, number]>([
    [1440, 360, 720, 180],
    [300, 100, 300, 100],
    [720, 360, 720, 360],
    [2000, 2000, 360, 360],
    [3000, 100, 720, 24],
    [1, 5000, 1, 360],
    [5000, 1, 720, 1],
  ])('%i × %i is kept at %i × %i', (width, height, targetWidth, targetHeight) => {
    expect(logoTargetSize(width, height)).toEqual({ width: targetWidth, height: targetHeight });
  });
});

describe('titleCase', () => {
  it.each<[string, string]>([
    ['jane.doe', 'Jane.doe'],
    ['  mary   ann\tsmith ', 'Mary Ann Smith'],
    ['mcDonald', 'McDonald'],
    ['ángela núñez', 'Ángela Núñez'],
    ['', ''],
    ['   ', ''],
    ['𝒶bc', '𝒶bc'],
  ])('%j becomes %j', (text, expected) => {
    expect(titleCase(text)).toBe(expected);
  });
});

const profile = (fields: Partial<WorkspaceProfile>): WorkspaceProfile => ({
  name: 'harbor',
  business_name: 'Harbor Goods',
  address_line1: null,
  address_line2: null,
  city: null,
  state: null,
  postal_code: null,
  phone: null,
  email: null,
  tax_id: null,
  has_logo: false,
  ...fields,
});

describe('workspaceBrand', () => {
  it('lists every detail line in order', () => {
    const brand = workspaceBrand(
      profile({
        address_line1: '12 Pier Rd',
        address_line2: 'Suite 4',
        city: 'Portland',
        state: 'ME',
        postal_code: '04101',
        phone: '207-555-0100',
        email: 'hello@harbor.example',
        tax_id: '99-1234567',
      }),
    );
    expect(brand).toEqual({
      name: 'Harbor Goods',
      details: ['12 Pier Rd', 'Suite 4', 'Portland, ME 04101', '207-555-0100 · hello@harbor.example', 'Tax ID 99-1234567'],
    });
  });

  it.each<[string, Partial<WorkspaceProfile>, string[]]>([
    ['city and postal code only', { city: 'Portland', postal_code: '04101' }, ['Portland, 04101']],
    ['state and postal code only', { state: 'ME', postal_code: '04101' }, ['ME 04101']],
    ['city only', { city: 'Portland' }, ['Portland']],
    ['the e-mail alone', { email: 'hello@harbor.example' }, ['hello@harbor.example']],
    ['the phone alone', { phone: '207-555-0100' }, ['207-555-0100']],
    ['an empty tax id', { tax_id: '' }, []],
    ['blank lines are dropped, kept lines are not trimmed', { address_line1: '   ', address_line2: ' Unit 2 ' }, [' Unit 2 ']],
    ['a blank state leaves no stray blank', { city: 'Portland', state: '  ', postal_code: '04101' }, ['Portland, 04101']],
    ['nothing at all', {}, []],
  ])('%s', (_title, fields, details) => {
    expect(workspaceBrand(profile(fields)).details).toEqual(details);
  });

  it.each<[string, string | null, string]>([
    ['the business name', 'Harbor Goods LLC', 'Harbor Goods LLC'],
    ['the workspace name when it is empty', '', 'harbor'],
    ['the workspace name when it is missing', null, 'harbor'],
    ['the workspace name when it is blank', '  ', 'harbor'],
  ])('is named with %s', (_title, businessName, name) => {
    expect(workspaceBrand(profile({ business_name: businessName })).name).toBe(name);
  });

  it('carries the logo it is given', () => {
    const logo = { dataUrl: 'data:image/png;base64,AA', width: 10, height: 5 };
    expect(workspaceBrand(profile({}), logo).logo).toBe(logo);
    expect('logo' in workspaceBrand(profile({}))).toBe(false);
  });
});
