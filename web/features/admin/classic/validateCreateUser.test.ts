// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { validateCreateUser } from './validateCreateUser';

describe('validateCreateUser', () => {
  it.each<[string, string, { username?: string; email?: string }]>([
    ['nora', 'nora@shop.co', {}],
    ['  ', 'nora@shop.co', { username: 'Username is required' }],
    ['nora', ' a@b.co', { email: 'Enter a valid email address' }],
    ['nora', 'nora@shop', { email: 'Enter a valid email address' }],
    ['', '', { username: 'Username is required', email: 'Enter a valid email address' }],
  ])('%j and %j', (username, email, errors) => {
    expect(validateCreateUser(username, email)).toEqual({ valid: Object.keys(errors).length === 0, errors });
  });
});
