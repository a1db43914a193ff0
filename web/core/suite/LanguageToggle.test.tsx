import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { AccountSummary } from '../account/AccountSummary';
import { moduleI18n } from '../i18n/moduleI18n';
import { currentLanguage, setModuleLanguage } from '../i18n/moduleLanguage';
import { BusinessProvider } from '../session/BusinessProvider';
import { LanguageToggle } from './LanguageToggle';

beforeEach(() => {
  localStorage.clear();
  setModuleLanguage('en');
});

describe('LanguageToggle', () => {
  it('shows EN, is labelled in Spanish, and without an account handler switches every module text and stores "es"', async () => {
    render(<LanguageToggle />);
    const button = screen.getByRole('button', { name: 'Cambiar a español' });
    expect(button.textContent).toContain('EN');
    expect(button.getAttribute('lang')).toBe('es');
    expect(button.dataset.tooltip).toBe('Cambiar a español');
    await userEvent.click(button);
    expect(currentLanguage()).toBe('es');
    expect(moduleI18n.t('nav.items.waivers', { ns: 'shell' })).toBe('Exoneraciones');
    expect(localStorage.getItem('qmh_lang')).toBe('es');
    const back = screen.getByRole('button', { name: 'Switch to English' });
    expect(back.textContent).toContain('ES');
    expect(back.getAttribute('lang')).toBe('en');
    expect(back.dataset.tooltip).toBe('Switch to English');
    await userEvent.click(back);
    expect(currentLanguage()).toBe('en');
    expect(localStorage.getItem('qmh_lang')).toBe('en');
  });

  it("hands the choice to the account's handler and leaves texts and storage to it", async () => {
    const onLanguageChange = vi.fn();
    const account: AccountSummary = { name: 'Olivia Owner', role: 'Owner', onLogout: async () => {}, onLanguageChange };
    render(
      <BusinessProvider value={account}>
        <LanguageToggle />
      </BusinessProvider>,
    );
    await userEvent.click(screen.getByRole('button', { name: 'Cambiar a español' }));
    expect(onLanguageChange).toHaveBeenCalledWith('es');
    expect(currentLanguage()).toBe('en');
    expect(localStorage.getItem('qmh_lang')).toBeNull();
  });

  it('still switches when storage refuses the write', async () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('full');
    });
    try {
      render(<LanguageToggle />);
      await userEvent.click(screen.getByRole('button', { name: 'Cambiar a español' }));
      expect(currentLanguage()).toBe('es');
    } finally {
      setItem.mockRestore();
    }
  });
});
