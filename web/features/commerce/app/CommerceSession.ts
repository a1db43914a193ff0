import type { AccountSummary } from '../../../core/account/AccountSummary';

/** The signed-in account as the app reads it; the demo account has no sign-out, settings or theme. */
export type CommerceSession = Pick<AccountSummary, 'name' | 'role'> &
  Partial<Pick<AccountSummary, 'email' | 'onLogout' | 'onOpenDisplaySettings' | 'theme' | 'onThemeChange'>>;

export const DEMO_SESSION: CommerceSession = { name: 'Demo Administrator', role: 'Administrator' };
