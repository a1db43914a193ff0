import { act, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

async function freshModules() {
  vi.resetModules();
  const { moduleI18n } = await import('./moduleI18n');
  const language = await import('./moduleLanguage');
  const { translate } = await import('./translate');
  const { fixedT } = await import('./fixedT');
  const { useT } = await import('./useT');
  const { loadModuleDictionaries } = await import('./loadDictionaries');
  await Promise.all([loadModuleDictionaries('en'), loadModuleDictionaries('es')]);
  return { moduleI18n, ...language, translate, fixedT, useT };
}

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe('the module instance starts in the stored language', () => {
  it.each<{ stored: string | null; language: string; locale: string }>([
    { stored: 'es', language: 'es', locale: 'es-US' },
    { stored: 'en', language: 'en', locale: 'en-US' },
    { stored: 'ES', language: 'en', locale: 'en-US' },
    { stored: 'fr', language: 'en', locale: 'en-US' },
    { stored: null, language: 'en', locale: 'en-US' },
  ])('qmh_lang $stored → $language', async ({ stored, language, locale }) => {
    if (stored !== null) localStorage.setItem('qmh_lang', stored);
    const m = await freshModules();
    expect(m.currentLanguage()).toBe(language);
    expect(m.currentLocale()).toBe(locale);
    expect(m.translate('common', 'actions.cancel')).toBe(language === 'es' ? 'Cancelar' : 'Cancel');
  });

  it('falls back to English when storage cannot be read', async () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('SecurityError');
    });
    const m = await freshModules();
    expect(m.currentLanguage()).toBe('en');
  });
});

describe('lookups', () => {
  it.each<{ count: number; text: string }>([
    { count: 1, text: 'Check the highlighted field.' },
    { count: 0, text: 'Check the 0 highlighted fields.' },
    { count: 2, text: 'Check the 2 highlighted fields.' },
    { count: 1.5, text: 'Check the 1.5 highlighted fields.' },
  ])('chooses the plural form for a count of $count', async ({ count, text }) => {
    const m = await freshModules();
    expect(m.translate('common', 'form.summary', { count })).toBe(text);
  });

  it('finds a common key through another namespace and returns unknown keys silently', async () => {
    const m = await freshModules();
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(m.translate('inventory', 'actions.cancel')).toBe('Cancel');
    expect(m.translate('inventory', 'no.such.key')).toBe('no.such.key');
    expect(m.translate('inventory', 'no.such.key', { defaultValue: 'Fallback' })).toBe('Fallback');
    expect(errors).not.toHaveBeenCalled();
  });

  it('shows the English text when a Spanish entry is absent', async () => {
    const m = await freshModules();
    m.moduleI18n.addResource('en', 'inventory', 'onlyEnglish', 'Only in English');
    expect(m.fixedT('es', 'inventory')('onlyEnglish')).toBe('Only in English');
  });

  it('fixedT gives Spanish while the interface stays English', async () => {
    const m = await freshModules();
    expect(m.fixedT('es', 'common')('datePicker.today')).toBe('Hoy');
    expect(m.currentLanguage()).toBe('en');
  });

  it('setModuleLanguage writes no storage and sends no event', async () => {
    const m = await freshModules();
    const events = vi.fn();
    window.addEventListener('qmh:language', events);
    m.setModuleLanguage('es');
    window.removeEventListener('qmh:language', events);
    expect(m.currentLanguage()).toBe('es');
    expect(localStorage.getItem('qmh_lang')).toBeNull();
    expect(events).not.toHaveBeenCalled();
  });

  it('maps anything but "es" to the English locale', async () => {
    const m = await freshModules();
    expect(['es', 'en', 'fr', ''].map(m.localeFor)).toEqual(['es-US', 'en-US', 'en-US', 'en-US']);
  });
});

describe('useT', () => {
  it('renders again in the new language and stops listening on unmount', async () => {
    const m = await freshModules();
    function Probe() {
      const { t, language, locale } = m.useT('common');
      return <p>{`${t('datePicker.today')} ${language} ${locale}`}</p>;
    }
    const view = render(<Probe />);
    expect(screen.getByText('Today en en-US')).toBeTruthy();
    act(() => m.setModuleLanguage('es'));
    expect(screen.getByText('Hoy es es-US')).toBeTruthy();
    view.unmount();
    act(() => m.setModuleLanguage('en'));
  });
});
