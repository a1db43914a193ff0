import type { SuiteAccount } from './SuiteAccount';

/** Stands in for the account when the suite runs without one. */
export const DEMO_USER: SuiteAccount = { name: 'Daniel Ferrand', role: 'Administrator' };
