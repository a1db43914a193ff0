// @vitest-environment node
import i18next from 'i18next';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { initDefaultI18n } from './initDefaultI18n';

beforeAll(async () => {
  await initDefaultI18n();
});
afterEach(() => vi.restoreAllMocks());

const line = (key: string) => `[i18n] Missing translation for key "${key}" in namespace "translation" for language(s): en`;

describe('the default instance', () => {
  it('starts in English with the core dictionaries', () => {
    expect(i18next.language).toBe('en');
    expect(i18next.t('displaySettings.title')).toBe('Display settings');
  });

  it.each<{ title: string; call: () => string; shown: string; lines: string[] }>([
    { title: 'an unknown key', call: () => i18next.t('foo.bar'), shown: 'foo.bar', lines: [line('foo.bar')] },
    {
      title: 'an unknown key with a default text',
      call: () => i18next.t('foo.baz', { defaultValue: 'Baz' }),
      shown: 'Baz',
      lines: [line('foo.baz')],
    },
    {
      title: 'an unknown plural key',
      call: () => i18next.t('foo.items', { count: 3 }),
      shown: 'foo.items',
      lines: [line('foo.items_one'), line('foo.items_other')],
    },
    { title: 'a known key', call: () => i18next.t('displaySettings.done'), shown: 'Done', lines: [] },
    {
      title: 'a key missing in Spanish only: English is shown, nothing is reported',
      call: () => {
        i18next.addResource('en', 'translation', 'onlyEnglish', 'Only English');
        return i18next.t('onlyEnglish', { lng: 'es' });
      },
      shown: 'Only English',
      lines: [],
    },
  ])('$title', ({ call, shown, lines }) => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(call()).toBe(shown);
    expect(errors.mock.calls.map((args) => args.join(' '))).toEqual(lines);
  });
});
