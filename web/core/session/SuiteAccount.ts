import type { AccountSummary } from '../account/AccountSummary';

/** The account the suite shows: the signed-in user's summary, or the demo user, who has no handlers. */
export type SuiteAccount = Omit<AccountSummary, 'onLogout'> & Partial<Pick<AccountSummary, 'onLogout'>>;
