import { activityState, type ActivityState } from '../format/activityState';
import { compareText } from '../format/compareText';
import { dayDiff } from '../format/crmDates';
import type { CrmActivity, CrmCompany, CrmContact, CrmDeal } from '../model/crmRecords';
import { isOpenStage, type ActivityType, type LifecycleStage } from '../model/crmVocabulary';

// Searches look for the text as typed (not trimmed) in lower case.
const matches = (search: string, ...fields: (string | undefined)[]) => fields.join(' ').toLowerCase().includes(search.toLowerCase());
const collator = new Intl.Collator('en-US');

export const CONTACT_SORTS = ['Recently contacted', 'Newest first', 'Alphabetical'] as const;
export type ContactSort = (typeof CONTACT_SORTS)[number];

export interface ContactFilter {
  search: string;
  ownerId: string;
}

export function contactBaseSet(contacts: readonly CrmContact[], company: (id: string) => CrmCompany | undefined, { search, ownerId }: ContactFilter) {
  return contacts.filter(
    (contact) =>
      matches(search, contact.name, contact.email, contact.title, company(contact.companyId)?.name ?? '') && (ownerId === 'all' || contact.ownerId === ownerId),
  );
}

export function shownContacts(base: readonly CrmContact[], tab: 'All' | LifecycleStage, sort: ContactSort): CrmContact[] {
  const inTab = base.filter((contact) => tab === 'All' || contact.stage === tab);
  if (sort === 'Alphabetical') return inTab.sort((a, b) => collator.compare(a.name, b.name));
  const key = sort === 'Newest first' ? 'createdAt' : 'lastContacted';
  return inTab.sort((a, b) => compareText(b[key], a[key]));
}

/** Last contacted more than 10 days ago. */
export const longSilent = (contact: Pick<CrmContact, 'lastContacted'>, now = new Date()) => dayDiff(contact.lastContacted, now) < -10;

/** Distinct industries in code-point order: texts differing only in case are two industries. */
export const industries = (companies: readonly CrmCompany[]) => [...new Set(companies.map((company) => company.industry))].sort(compareText);

export const COMPANY_SORTS = ['Highest open value', 'Highest won value', 'Alphabetical'] as const;
export type CompanySort = (typeof COMPANY_SORTS)[number];

export interface CompanyFigures {
  company: CrmCompany;
  contacts: number;
  openValue: number;
  wonValue: number;
}

export function shownCompanies(
  companies: readonly CrmCompany[],
  contacts: readonly CrmContact[],
  deals: readonly CrmDeal[],
  { search, industry, sort }: { search: string; industry: string; sort: CompanySort },
): CompanyFigures[] {
  const rows = companies
    .filter((company) => matches(search, company.name, company.city, company.industry) && (industry === 'All industries' || company.industry === industry))
    .map((company) => {
      const own = deals.filter((deal) => deal.companyId === company.id);
      return {
        company,
        contacts: contacts.filter((contact) => contact.companyId === company.id).length,
        openValue: own.filter((deal) => isOpenStage(deal.stage)).reduce((sum, deal) => sum + deal.value, 0),
        wonValue: own.filter((deal) => deal.stage === 'Won').reduce((sum, deal) => sum + deal.value, 0),
      };
    });
  // Array sorts are stable: equal keys keep the list order.
  if (sort === 'Alphabetical') return rows.sort((a, b) => collator.compare(a.company.name, b.company.name));
  const key = sort === 'Highest won value' ? 'wonValue' : 'openValue';
  return rows.sort((a, b) => b[key] - a[key]);
}

export const ACTIVITY_TABS = ['Overdue', 'Today', 'Upcoming', 'Completed'] as const;

export interface ActivityFilter {
  search: string;
  type: 'All types' | ActivityType;
  ownerId: string;
}

export function activityBaseSet(activities: readonly CrmActivity[], contact: (id: string | undefined) => CrmContact | undefined, { search, type, ownerId }: ActivityFilter) {
  return activities.filter(
    (activity) =>
      (type === 'All types' || activity.type === type) &&
      (ownerId === 'all' || activity.ownerId === ownerId) &&
      matches(search, activity.subject, contact(activity.contactId)?.name ?? ''),
  );
}

/** Latest first among the completed, earliest first on the other tabs. */
export function shownActivities(base: readonly CrmActivity[], tab: ActivityState, now = new Date()): CrmActivity[] {
  const inTab = base.filter((activity) => activityState(activity, now) === tab);
  return inTab.sort((a, b) => (tab === 'Completed' ? compareText(b.due, a.due) : compareText(a.due, b.due)));
}

export const emptyActivitiesTitle = (tab: ActivityState) => (tab === 'Overdue' ? 'Nothing overdue' : `No ${tab.toLowerCase()} activities`);

export const contactCountText = (count: number) => `${count} ${count === 1 ? 'contact' : 'contacts'}`;
