import type { AccountSummary } from '../../../core/account/AccountSummary';
import type { CrmOwner } from '../model/crmRecords';

/** What the shell shows of the account; without one, the current owner, with no e-mail, settings or sign-out. */
export type CrmAccount = Pick<AccountSummary, 'name' | 'email' | 'role' | 'onOpenDisplaySettings'> & Partial<Pick<AccountSummary, 'onLogout'>>;

export const crmAccount = (account: AccountSummary | undefined, owner: CrmOwner): CrmAccount =>
  account ?? { name: owner.name, role: owner.role };
