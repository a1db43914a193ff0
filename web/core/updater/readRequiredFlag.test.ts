// @vitest-environment node
import { afterEach, expect, it, vi } from 'vitest';
import { readRequiredFlag, UPDATE_MANIFEST_URL } from './readRequiredFlag';

afterEach(() => vi.unstubAllGlobals());

const answer = (status: number, body: string) => async () => new Response(body, { status });

it.each<[string, () => Promise<Response>, boolean]>([
  ['the boolean true', answer(200, '{"version":"1.2.0","required":true}'), true],
  ['the boolean false', answer(200, '{"required":false}'), false],
  ['the text "true"', answer(200, '{"required":"true"}'), false],
  ['the number 1', answer(200, '{"required":1}'), false],
  ['no flag', answer(200, '{"version":"1.2.0"}'), false],
  ['a list', answer(200, '[{"required":true}]'), false],
  ['null', answer(200, 'null'), false],
  ['a body that is no JSON', answer(200, '<html>'), false],
  ['a refusal, even with the flag', answer(404, '{"required":true}'), false],
  ['a server error', answer(500, '{"required":true}'), false],
  ['a failed request', async () => Promise.reject(new TypeError('Failed to fetch')), false],
])('reads %s as %s', async (_title, respond, expected) => {
  const request = vi.fn(respond);
  vi.stubGlobal('fetch', request);
  await expect(readRequiredFlag()).resolves.toBe(expected);
  expect(request).toHaveBeenCalledWith(UPDATE_MANIFEST_URL, { cache: 'no-store' });
});

it('asks the update host for its latest manifest', () => {
  expect(UPDATE_MANIFEST_URL).toBe('https://updates.qmh.localhost:8790/updates/latest.json');
});
