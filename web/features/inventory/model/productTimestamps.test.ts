// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { formatProductDay } from './formatProductDay';
import { formatUpdatedAt } from './formatUpdatedAt';
import { parseProductTimestamp } from './parseProductTimestamp';

afterEach(() => setModuleLanguage('en'));

describe('product timestamps', () => {
  it.each<{ text: string; iso: string | undefined }>([
    { text: '2026-09-25', iso: '2026-09-25T12:00:00.000Z' },
    { text: ' 2026-09-25 ', iso: '2026-09-25T12:00:00.000Z' },
    { text: '2026-09-25T14:03:00', iso: '2026-09-25T14:03:00.000Z' },
    { text: '2026-09-25 14:03', iso: '2026-09-25T14:03:00.000Z' },
    { text: '2026-09-25T14:03:00-04:00', iso: '2026-09-25T18:03:00.000Z' },
    { text: '', iso: undefined },
    { text: '   ', iso: undefined },
    { text: 'yesterday', iso: undefined },
    { text: '2026-13-45', iso: undefined },
  ])('parseProductTimestamp("$text")', ({ text, iso }) => {
    expect(parseProductTimestamp(text)?.toISOString()).toBe(iso);
  });

  it.each<{ zone: string }>([{ zone: 'UTC' }, { zone: 'Pacific/Kiritimati' }, { zone: 'Pacific/Pago_Pago' }, { zone: 'America/New_York' }])(
    'a bare day stays its day in $zone',
    ({ zone }) => {
      expect(formatUpdatedAt('2026-09-25', zone)).toBe('Sep 25, 2026');
      expect(formatProductDay('2026-09-25', zone)).toBe('Sep 25, 2026');
    },
  );

  it.each<{ text: string; zone?: string; updated: string; day: string }>([
    { text: '2026-09-25T14:03:00Z', zone: 'America/New_York', updated: 'Sep 25, 2026, 10:03 AM', day: 'Sep 25, 2026' },
    { text: '2026-09-26T02:30:00', zone: 'America/New_York', updated: 'Sep 25, 2026, 10:30 PM', day: 'Sep 25, 2026' },
    { text: '2026-09-25T14:03:00Z', updated: 'Sep 25, 2026, 2:03 PM', day: 'Sep 25, 2026' },
    { text: '', updated: 'Not recorded', day: '' },
    { text: 'last week', updated: 'last week', day: 'last week' },
  ])('"$text" in $zone', ({ text, zone, updated, day }) => {
    expect(formatUpdatedAt(text, zone)).toBe(updated);
    expect(formatProductDay(text, zone)).toBe(day);
  });

  it('follows the interface language', () => {
    setModuleLanguage('es');
    expect(formatUpdatedAt('')).toBe('Sin registrar');
    expect(formatProductDay('2026-09-25')).toBe('25 sept 2026');
  });
});
