import i18next, { type TFunction } from 'i18next';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { LAUNCHER_EN } from '../../core/i18n/dictionaries/en/launcher';
import { LAUNCHER_ES } from '../../core/i18n/dictionaries/es/launcher';
import { clearLauncherHistory } from './clearLauncherHistory';
import { forgetLauncherHistories } from './forgetLauncherHistories';
import { formatLauncherTime } from './formatLauncherTime';
import { greetingKeyForHour } from './greetingKeyForHour';
import { isAppBetaLocked } from './isAppBetaLocked';
import { launcherIdentity } from './launcherIdentity';
import { launcherLocale } from './launcherLocale';
import { lastOpenedAppKey, recentActivityKey } from './launcherStorage';
import { localizeSuiteApp } from './localizeSuiteApp';
import { lockReasonFor } from './lockReasonFor';
import { matchesQuery } from './matchesQuery';
import { readLastOpenedApp } from './readLastOpenedApp';
import { readRecentActivity } from './readRecentActivity';
import { recordAppOpened } from './recordAppOpened';
import { SUITE_APPS, type SuiteApp } from './suiteApps';

const app = (id: string) => SUITE_APPS.find((entry) => entry.id === id)!;

let en: TFunction;
let es: TFunction;
beforeAll(async () => {
  const make = async (language: string, resources: object) => {
    const instance = i18next.createInstance();
    await instance.init({ lng: language, resources: { [language]: { translation: resources } }, interpolation: { escapeValue: false } });
    return instance.t;
  };
  en = await make('en', LAUNCHER_EN);
  es = await make('es', LAUNCHER_ES);
});

describe('the catalogue', () => {
  it('lists the four applications in card order', () => {
    expect(SUITE_APPS.map((entry) => [entry.id, entry.route])).toEqual([
      ['ecommerce', '/suite/ecommerce'],
      ['crm', '/suite/crm'],
      ['inventory', '/suite/inventory'],
      ['admin', '/admin'],
    ]);
  });

  it.each<[string, boolean]>([
    ['ecommerce', true],
    ['crm', true],
    ['inventory', false],
    ['admin', false],
    ['payroll', false],
    ['', false],
    ['__proto__', false],
  ])('isAppBetaLocked(%j) is %s', (id, locked) => {
    expect(isAppBetaLocked(id)).toBe(locked);
  });

  it.each<[string, boolean, string | null]>([
    ['ecommerce', true, 'beta'],
    ['crm', false, 'beta'],
    ['inventory', false, null],
    ['admin', false, 'role'],
    ['admin', true, null],
  ])('%s for an owner or admin %s: %s', (id, ownerOrAdmin, reason) => {
    expect(lockReasonFor(app(id), ownerOrAdmin)).toBe(reason);
  });
});

describe('texts of a card', () => {
  it.each<[string, () => TFunction, object]>([
    ['English', () => en, { name: 'E-commerce Website', status: 'Coming soon', features: ['Online catalog', 'Orders', 'Customer checkout'] }],
    ['Spanish', () => es, { name: 'Tienda en línea', status: 'Próximamente', features: ['Catálogo en línea', 'Pedidos', 'Pago de clientes'] }],
  ])('in %s', (_language, t, expected) => {
    expect(localizeSuiteApp(t(), app('ecommerce'))).toMatchObject(expected);
  });

  it('keeps the catalogue English where the dictionary has nothing', async () => {
    const bare = i18next.createInstance();
    await bare.init({ lng: 'en', resources: { en: { translation: {} } } });
    expect(localizeSuiteApp(bare.t, app('inventory'))).toEqual({
      name: 'Inventory Management',
      description: 'Control products, serials, stock movements, receiving and warehouse operations.',
      features: ['Live stock', 'Serial tracking', 'Receiving'],
      status: 'Active',
    });
  });

  it('takes the record features when the dictionary gives a text instead of a list', async () => {
    const odd = i18next.createInstance();
    await odd.init({ lng: 'en', resources: { en: { translation: { launcher: { apps: { crm: { features: 'one text' } } } } } } });
    expect(localizeSuiteApp(odd.t, app('crm')).features).toEqual(['Customer profiles', 'Sales pipeline', 'Follow-ups']);
  });
});

describe('search', () => {
  const shown = (query: string, t: TFunction = en) =>
    SUITE_APPS.filter((entry: SuiteApp) => matchesQuery(entry, localizeSuiteApp(t, entry), query)).map((entry) => entry.id);

  it.each<[string, string[]]>([
    ['serial', ['inventory']],
    ['  SERIAL ', ['inventory']],
    ['zzz', []],
    ['', ['ecommerce', 'crm', 'inventory', 'admin']],
    ['   ', ['ecommerce', 'crm', 'inventory', 'admin']],
    ['roles', ['admin']],
    ['orders', ['ecommerce']],
    ['(', []],
    ['.*', []],
  ])('%j shows %j', (query, ids) => {
    expect(shown(query)).toEqual(ids);
  });

  it('finds Spanish and English words alike in Spanish', () => {
    expect(shown('almacén', es)).toEqual(['inventory']);
    expect(shown('warehouse', es)).toEqual(['inventory']);
  });
});

describe('greeting, names and times', () => {
  it.each<[number, string]>([
    [0, 'launcher.greeting.morning'],
    [11, 'launcher.greeting.morning'],
    [12, 'launcher.greeting.afternoon'],
    [17, 'launcher.greeting.afternoon'],
    [18, 'launcher.greeting.evening'],
    [23, 'launcher.greeting.evening'],
  ])('hour %i greets with %s', (hour, key) => {
    expect(greetingKeyForHour(hour)).toBe(key);
  });

  it.each<[string, { name?: string; username?: string } | null, string, object]>([
    ['a full name', { name: '  olivia   owner ', username: 'olivia.owner' }, 'there', { displayName: 'Olivia Owner', firstName: 'Olivia', initials: 'OO' }],
    ['three words', { name: 'mary ann smith' }, 'there', { displayName: 'Mary Ann Smith', firstName: 'Mary', initials: 'MA' }],
    ['the user name', { name: ' ', username: 'jane.doe' }, 'there', { displayName: 'Jane.doe', firstName: 'Jane.doe', initials: 'J' }],
    ['nothing, in English', { name: '', username: '' }, 'there', { displayName: 'there', firstName: 'there', initials: 'T' }],
    ['nothing, in Spanish', null, '', { displayName: '', firstName: '', initials: 'QMH' }],
    ['an accented name', { name: 'ángel núñez' }, 'there', { displayName: 'Ángel Núñez', firstName: 'Ángel', initials: 'ÁN' }],
  ])('%s', (_title, user, fallback, expected) => {
    expect(launcherIdentity(user, fallback)).toEqual(expected);
  });

  it.each<[string, string]>([
    ['en', 'en-US'],
    ['es', 'es-US'],
    ['es-MX', 'es-US'],
    ['fr', 'en-US'],
  ])('language %s dates in %s', (language, locale) => {
    expect(launcherLocale(language)).toBe(locale);
  });

  it.each<[string, string, string]>([
    ['2026-03-02T15:04:00.000Z', 'en-US', 'Mar 2, 3:04 PM'],
    ['2026-03-02T09:30:00.000Z', 'es-US', '2 mar, 9:30 a.m.'],
    ['not a date', 'en-US', ''],
    ['', 'en-US', ''],
  ])('formats %j in %s as %j', (iso, locale, text) => {
    expect(formatLauncherTime(iso, locale).replace(/\u202f|\u00a0/g, ' ')).toBe(text);
  });
});

describe('the history on this device', () => {
  const OLIVIA_AT_HARBOR = { userId: 'u-olivia', workspaceId: 'ws-harbor' };
  beforeEach(() => localStorage.clear());
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it('keeps the newest eight openings, newest first, and the last opened application', () => {
    vi.useFakeTimers({ now: new Date('2026-03-02T10:00:00.000Z') });
    for (let i = 0; i < 9; i += 1) {
      recordAppOpened(app('inventory'), OLIVIA_AT_HARBOR);
      vi.advanceTimersByTime(60_000);
    }
    const activity = readRecentActivity(OLIVIA_AT_HARBOR);
    expect(activity).toHaveLength(8);
    expect(activity[0]).toEqual({
      id: 'inventory-2026-03-02T10:08:00.000Z',
      appId: 'inventory',
      appName: 'Inventory Management',
      description: 'Opened Inventory Management',
      timestamp: '2026-03-02T10:08:00.000Z',
    });
    expect(activity[7].timestamp).toBe('2026-03-02T10:01:00.000Z');
    expect(readLastOpenedApp(OLIVIA_AT_HARBOR)).toEqual({ appId: 'inventory', openedAt: '2026-03-02T10:08:00.000Z' });
    clearLauncherHistory(OLIVIA_AT_HARBOR);
    expect([readRecentActivity(OLIVIA_AT_HARBOR), readLastOpenedApp(OLIVIA_AT_HARBOR)]).toEqual([[], null]);
    expect(localStorage.length).toBe(0);
  });

  it('keeps one history per user and workspace, and forgets them all, earlier builds’ device-wide one too', () => {
    const scopes = [OLIVIA_AT_HARBOR, { userId: 'u-nina', workspaceId: 'ws-harbor' }, { userId: 'u-olivia', workspaceId: 'ws-northwind' }];
    recordAppOpened(app('admin'), OLIVIA_AT_HARBOR);
    expect(scopes.map((scope) => readRecentActivity(scope).map((entry) => entry.appId))).toEqual([['admin'], [], []]);
    expect(scopes.map((scope) => readLastOpenedApp(scope)?.appId ?? null)).toEqual(['admin', null, null]);
    recordAppOpened(app('inventory'), scopes[1]);
    localStorage.setItem('recent_activity_log', '[]');
    localStorage.setItem('last_opened_app', '{}');
    localStorage.setItem('qmh_theme', 'dark');
    forgetLauncherHistories();
    expect(Object.keys(localStorage)).toEqual(['qmh_theme']);
  });

  const good = { id: 'crm-1', appId: 'crm', appName: 'CRM System', description: 'Opened CRM System', timestamp: '2026-01-01T00:00:00Z' };

  it.each<[string, string | null, unknown[]]>([
    ['nothing stored', null, []],
    ['a value that is not JSON', '{oops', []],
    ['an object instead of a list', JSON.stringify(good), []],
    ['one good and one malformed entry', JSON.stringify([good, { ...good, timestamp: 7 }]), [good]],
    ['an unknown application', JSON.stringify([{ ...good, appId: 'payroll' }, good]), [good]],
    ['entries missing fields or not objects', JSON.stringify([null, 'x', 5, { appId: 'crm' }, good]), [good]],
    ['extra fields, which are dropped', JSON.stringify([{ ...good, html: '<img onerror=alert(1)>' }]), [good]],
    ['more than eight good entries', JSON.stringify(Array(12).fill(good)), Array(8).fill(good)],
  ])('reads %s', (_title, stored, expected) => {
    if (stored !== null) localStorage.setItem(recentActivityKey(OLIVIA_AT_HARBOR), stored);
    expect(readRecentActivity(OLIVIA_AT_HARBOR)).toEqual(expected);
  });

  it.each<[string, string | null, object | null]>([
    ['nothing stored', null, null],
    ['a good record', '{"appId":"admin","openedAt":"2026-01-01T00:00:00Z"}', { appId: 'admin', openedAt: '2026-01-01T00:00:00Z' }],
    ['an unknown application', '{"appId":"payroll","openedAt":"2026-01-01"}', null],
    ['a time that is no text', '{"appId":"crm","openedAt":5}', null],
    ['a list', '[{"appId":"crm","openedAt":"x"}]', null],
    ['no JSON', 'inventory', null],
  ])('reads the last opened application from %s', (_title, stored, expected) => {
    if (stored !== null) localStorage.setItem(lastOpenedAppKey(OLIVIA_AT_HARBOR), stored);
    expect(readLastOpenedApp(OLIVIA_AT_HARBOR)).toEqual(expected);
  });

  it('still gives the entry when storage refuses to write', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('quota', 'QuotaExceededError');
    });
    expect(recordAppOpened(app('inventory'), OLIVIA_AT_HARBOR).appId).toBe('inventory');
    expect(readRecentActivity(OLIVIA_AT_HARBOR)).toEqual([]);
  });

  it('gives an empty history when storage cannot be reached at all', () => {
    vi.spyOn(window, 'localStorage', 'get').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(readRecentActivity(OLIVIA_AT_HARBOR)).toEqual([]);
    expect(readLastOpenedApp(OLIVIA_AT_HARBOR)).toBeNull();
    expect(recordAppOpened(app('crm'), OLIVIA_AT_HARBOR).description).toBe('Opened CRM System');
    expect(() => clearLauncherHistory(OLIVIA_AT_HARBOR)).not.toThrow();
    expect(() => forgetLauncherHistories()).not.toThrow();
  });
});
