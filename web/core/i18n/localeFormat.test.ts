// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { localeDateFormat, localeNumberFormat, zonedDateFormat } from './localeFormat';
import { setModuleLanguage } from './moduleLanguage';

afterEach(() => setModuleLanguage('en'));

const march = new Date(Date.UTC(2026, 2, 5, 12));

describe('locale formats kept per locale', () => {
  it.each([
    ['en', 'Mar 5, 2026', '2 days'],
    ['es', '5 mar 2026', '2 días'],
  ] as const)('%s, also after the other language formatted first', (language, day, days) => {
    const date = localeDateFormat({ month: 'short', day: 'numeric', year: 'numeric', timeZone: 'UTC' });
    const count = localeNumberFormat({ style: 'unit', unit: 'day', unitDisplay: 'long' });
    setModuleLanguage(language === 'en' ? 'es' : 'en');
    date(march);
    count(1);
    setModuleLanguage(language);
    expect(date(march).replace('.', '')).toBe(day);
    expect(count(2)).toBe(days);
  });
});

describe('a zoned date format', () => {
  it('keeps one formatter per zone, so each date shows in the zone it was asked in', () => {
    const day = zonedDateFormat({ month: 'short', day: 'numeric' });
    const lateEvening = new Date(Date.UTC(2026, 2, 6, 3));
    expect([day(lateEvening, 'UTC'), day(lateEvening, 'America/New_York'), day(lateEvening, 'UTC')]).toEqual(['Mar 6', 'Mar 5', 'Mar 6']);
  });
});
