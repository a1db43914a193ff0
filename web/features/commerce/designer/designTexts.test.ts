// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { SiteServiceError } from '../model/SiteServiceError';
import { saveFailureText } from './designTexts';

describe('saveFailureText', () => {
  it.each([
    ['an invalid logo', new SiteServiceError('validation', 'logo_url: must be an absolute http or https address.', { field: 'logo_url' }), 'Logo: must be an absolute http or https address.'],
    ['an invalid theme', new SiteServiceError('validation', 'theme: must be an object.', { field: 'theme' }), 'Theme: must be an object.'],
    ['a field the designer does not name', new SiteServiceError('validation', 'row_version: is required.', { field: 'row_version' }), 'row_version: is required.'],
    ['a message without the field first', new SiteServiceError('validation', 'Pages are too large.', { field: 'pages' }), 'Pages are too large.'],
    ['a validation without a field', new SiteServiceError('validation', 'Bad body.'), 'Bad body.'],
    ['a refused role', new SiteServiceError('forbidden', 'Admins only.', { field: 'logo_url' }), "You don't have permission to do that. Ask a workspace owner or admin."],
  ])('%s', (_, failure, shown) => {
    expect(saveFailureText(failure)).toBe(shown);
  });
});
