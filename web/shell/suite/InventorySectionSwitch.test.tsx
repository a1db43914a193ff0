import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { AccountSummary } from '../../core/account/AccountSummary';
import { setModuleLanguage } from '../../core/i18n/moduleLanguage';
import type { InventoryHostApi } from '../../core/session/InventoryHostApi';
import type { Location } from '../../core/session/Location';
import { SUITE_SECTIONS } from '../../core/suite/SuiteSection';
import { InventoryApp } from './InventoryApp';
import type { SectionViewProps } from './SectionViewProps';

// Every section is a tiny probe: it shows the intent it got, sends intents, and counts clicks to reveal remounts.
vi.mock('./sectionViews', async () => {
  const { SUITE_SECTIONS: sections } = await import('../../core/suite/SuiteSection');
  function Probe({ section, intent, onNavigate, onIntentHandled }: SectionViewProps) {
    const [clicks, setClicks] = useState(0);
    return (
      <div data-testid="section">
        <p>section {section}</p>
        <p>intent {intent ? `${intent.section}/${intent.action}/${intent.sku ?? ''}` : 'none'}</p>
        <button type="button" onClick={() => setClicks((n) => n + 1)}>
          clicks {clicks}
        </button>
        <button type="button" onClick={() => onNavigate('inventory', { section: 'inventory', action: 'show-product', sku: 'QMH-1042' })}>
          show product
        </button>
        <button type="button" onClick={() => onNavigate('customers', { section: 'invoices', action: 'new-invoice' })}>
          misaddressed
        </button>
        <button type="button" onClick={onIntentHandled}>
          handled
        </button>
      </div>
    );
  }
  return { SECTION_VIEWS: Object.fromEntries(sections.map((s) => [s, Probe])), prefetchSectionViews: prefetchSections };
});
const prefetchSections = vi.hoisted(() => vi.fn(async () => undefined));

const HARBOR: Location = { id: 'loc-main', name: 'Harbor Main Store', city: 'Portland', state: 'ME', is_primary: true };
const OUTLET: Location = { id: 'loc-outlet', name: 'Harbor Outlet', city: 'Portsmouth', state: 'NH', is_primary: false };
const BARE: Location = { id: 'loc-bare', name: 'Back Room' };

/** Answers the locations list with the given answers in turn, counting those calls; the suite's other lists are empty. */
function sessionAnswering(...answers: (Location[] | Error)[]): InventoryHostApi & { calls: number } {
  const api = {
    tenantId: 'ws',
    accessToken: null,
    calls: 0,
    // Only the store list is answered in turn; the suite's other reads (transit) find nothing.
    request: async (path: string) => {
      if (path !== '/api/v1/locations') return [];
      const answer = answers[Math.min(api.calls, answers.length - 1)];
      api.calls += 1;
      if (answer instanceof Error) throw answer;
      return answer;
    },
  };
  return api;
}

const account = (fields: Partial<AccountSummary> = {}): AccountSummary => ({ name: 'Olivia Owner', role: 'Owner', onLogout: async () => {}, ...fields });

async function openSuite(api: InventoryHostApi = sessionAnswering([HARBOR, OUTLET]), session = account()) {
  const onExit = vi.fn();
  render(<InventoryApp onExit={onExit} session={session} api={api} />);
  await screen.findByTestId('section');
  return { onExit };
}

const nav = () => screen.getByRole('navigation', { name: 'Main' });
const sidebarItem = (name: string) => within(nav()).getByRole('button', { name });
const shown = () => screen.getByTestId('section').textContent ?? '';

beforeEach(() => {
  localStorage.clear();
  setModuleLanguage('en');
});

describe('section navigation and intents', () => {
  it('starts on the dashboard; the sidebar lists the eleven sections in three groups and marks the active one', async () => {
    await openSuite();
    expect(shown()).toContain('section dashboard');
    const items = within(nav()).getAllByRole('button').map((b) => b.textContent);
    expect(items).toEqual(['Dashboard', 'Inventory', 'Transit', 'Invoices', 'Customers', 'Representatives', 'Returns', 'Waivers', 'Statistics', 'Accounting', 'Audit', 'Back to workspace']);
    expect(nav().textContent).toMatch(/^Operations.*Sales.*Insights/);
    expect(sidebarItem('Dashboard').getAttribute('aria-current')).toBe('page');
    await userEvent.click(sidebarItem('Audit'));
    expect(shown()).toContain('section audit');
    expect(sidebarItem('Audit').getAttribute('aria-current')).toBe('page');
    expect(sidebarItem('Dashboard').getAttribute('aria-current')).toBeNull();
    expect(SUITE_SECTIONS).toHaveLength(11);
  });

  it("fetches every section's code once the suite is idle, and not again on a change of section", async () => {
    prefetchSections.mockClear();
    await openSuite();
    await waitFor(() => expect(prefetchSections).toHaveBeenCalledTimes(1));
    await userEvent.click(sidebarItem('Audit'));
    await userEvent.click(sidebarItem('Returns'));
    expect(prefetchSections).toHaveBeenCalledTimes(1);
  });

  it('delivers an intent to the section it names, until that section handles it', async () => {
    await openSuite();
    await userEvent.click(screen.getByRole('button', { name: 'show product' }));
    expect(shown()).toContain('section inventory');
    expect(shown()).toContain('intent inventory/show-product/QMH-1042');
    await userEvent.click(screen.getByRole('button', { name: 'handled' }));
    expect(shown()).toContain('intent none');
  });

  it('never delivers an intent to a section it does not name, and drops it on the next navigation', async () => {
    await openSuite();
    await userEvent.click(screen.getByRole('button', { name: 'misaddressed' }));
    expect(shown()).toContain('section customers');
    expect(shown()).toContain('intent none');
    await userEvent.click(sidebarItem('Invoices'));
    expect(shown()).toContain('section invoices');
    expect(shown()).toContain('intent none');
  });

  it('a sidebar click clears a pending intent, even for the same section', async () => {
    await openSuite();
    await userEvent.click(screen.getByRole('button', { name: 'show product' }));
    await userEvent.click(sidebarItem('Inventory'));
    expect(shown()).toContain('section inventory');
    expect(shown()).toContain('intent none');
  });

  it('mounts the section afresh on a change of store or section', async () => {
    await openSuite();
    await userEvent.click(screen.getByRole('button', { name: 'clicks 0' }));
    expect(screen.getByRole('button', { name: 'clicks 1' })).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: /Current location/ }));
    await userEvent.click(screen.getByRole('option', { name: /Harbor Outlet/ }));
    expect(screen.getByRole('button', { name: 'clicks 0' })).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'clicks 0' }));
    await userEvent.click(sidebarItem('Transit'));
    await userEvent.click(sidebarItem('Dashboard'));
    expect(screen.getByRole('button', { name: 'clicks 0' })).toBeTruthy();
  });
});

describe('store switcher', () => {
  it('lists the locations with their place and the primary mark, and remembers the choice', async () => {
    await openSuite(sessionAnswering([HARBOR, OUTLET, BARE]));
    const switcher = screen.getByRole('button', { name: /Current location/ });
    expect(switcher.textContent).toContain('Harbor Main Store');
    expect(switcher.getAttribute('aria-haspopup')).toBe('listbox');
    await userEvent.click(switcher);
    const menu = screen.getByRole('listbox', { name: 'Select location' });
    expect(within(menu).getAllByRole('option').map((o) => o.textContent)).toEqual([
      'Harbor Main StorePortland, ME · Primary',
      'Harbor OutletPortsmouth, NH',
      'Back RoomLocation',
    ]);
    expect(within(menu).getByRole('option', { selected: true }).textContent).toContain('Harbor Main Store');
    await userEvent.click(within(menu).getByRole('option', { name: /Harbor Outlet/ }));
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(switcher.textContent).toContain('Harbor Outlet');
    expect(localStorage.getItem('qmh_current_location')).toBe('loc-outlet');
    expect(document.querySelector('.store-link')?.textContent).toBe('Harbor OutletPortsmouth, NH');
  });

  it.each<{ title: string; answer: Location[]; name: string }>([
    { title: 'one location', answer: [HARBOR], name: 'Harbor Main Store' },
    { title: 'an empty list: the fallback, still a location', answer: [], name: 'Main location' },
  ])('with $title it is disabled and opens nothing', async ({ answer, name }) => {
    await openSuite(sessionAnswering(answer));
    const switcher = screen.getByRole('button', { name: /Current location/ });
    expect(switcher.textContent).toContain(name);
    expect(switcher.getAttribute('aria-disabled')).toBe('true');
    expect(switcher.querySelectorAll('svg')).toHaveLength(1);
    await userEvent.click(switcher);
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it.each<{ language: 'en' | 'es'; caption: RegExp; name: string }>([
    { language: 'en', caption: /Current location/, name: 'Main location' },
    { language: 'es', caption: /Ubicación actual/, name: 'Ubicación principal' },
  ])('the fallback location is named in the interface language ($language), in the header and the sidebar', async ({ language, caption, name }) => {
    setModuleLanguage(language);
    await openSuite(sessionAnswering([]));
    expect(screen.getByRole('button', { name: caption }).textContent).toContain(name);
    expect(document.querySelector('.store-link')?.textContent).toBe(name);
  });

  it('closes on Escape and on a press outside', async () => {
    await openSuite();
    const switcher = screen.getByRole('button', { name: /Current location/ });
    await userEvent.click(switcher);
    act(() => void fireEvent.keyDown(document, { key: 'Escape' }));
    expect(screen.queryByRole('listbox')).toBeNull();
    await userEvent.click(switcher);
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole('listbox')).toBeNull();
  });
});

describe('locations gate', () => {
  it('shows the failure with a retry that loads the suite', async () => {
    const api = sessionAnswering(new Error('down'), [HARBOR]);
    render(<InventoryApp onExit={() => {}} session={account()} api={api} />);
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toContain('Your locations couldn’t be loaded');
    expect(screen.queryByRole('navigation')).toBeNull();
    await userEvent.click(within(alert).getByRole('button', { name: 'Try again' }));
    await screen.findByTestId('section');
    expect(api.calls).toBe(2);
  });

  it('shows only the loading line while the locations load', () => {
    const api: InventoryHostApi = { tenantId: 'ws', accessToken: null, request: () => new Promise(() => {}) };
    render(<InventoryApp onExit={() => {}} session={account()} api={api} />);
    expect(screen.getByRole('status').textContent).toBe('Loading your locations…');
    expect(screen.queryByRole('navigation')).toBeNull();
  });
});

describe('shell', () => {
  it('moves the focus into the opened sidebar and back to the menu button when it closes', async () => {
    await openSuite();
    const menuButton = screen.getByRole('button', { name: 'Open navigation' });
    await userEvent.click(menuButton);
    expect(menuButton.getAttribute('aria-expanded')).toBe('true');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Close navigation' }));
    await userEvent.keyboard('{Escape}');
    expect(menuButton.getAttribute('aria-expanded')).toBe('false');
    expect(document.activeElement).toBe(menuButton);
  });

  it.each<{ title: string; fields: Partial<AccountSummary>; label: string | null; next?: string }>([
    { title: 'light', fields: { theme: 'light', onThemeChange: vi.fn() }, label: 'Use dark theme', next: 'dark' },
    { title: 'dark', fields: { theme: 'dark', onThemeChange: vi.fn() }, label: 'Use light theme', next: 'light' },
    { title: 'no theme handler', fields: {}, label: null },
  ])('theme button with $title', async ({ fields, label, next }) => {
    await openSuite(undefined, account(fields));
    const themeButton = document.querySelector<HTMLButtonElement>('.theme-toggle');
    expect(themeButton?.getAttribute('aria-label') ?? null).toBe(label);
    if (themeButton) {
      await userEvent.click(themeButton);
      expect(fields.onThemeChange).toHaveBeenCalledWith(next);
    }
  });

  it('shows the empty notifications and leaves through both exits', async () => {
    const { onExit } = await openSuite();
    await userEvent.click(screen.getByRole('button', { name: 'Notifications' }));
    expect(screen.getByText("You're all caught up. New notifications will show here.")).toBeTruthy();
    await userEvent.click(sidebarItem('Back to workspace'));
    await userEvent.click(screen.getByRole('button', { name: /Olivia Owner/ }));
    await userEvent.click(screen.getByRole('menuitem', { name: 'Back to workspace' }));
    expect(onExit).toHaveBeenCalledTimes(2);
    await waitFor(() => expect(screen.queryByRole('menu')).toBeNull());
  });
});
