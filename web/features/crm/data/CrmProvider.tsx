import { useCallback, useMemo, useState, type ReactNode } from 'react';
import type { CrmActivity, CrmCompany, CrmContact, CrmDeal, CrmRecord } from '../model/crmRecords';
import { DEMO_OWNERS } from '../model/demoOwners';
import { demoRecords } from '../model/demoRecords';
import { CrmContext, type CrmData } from './CrmData';
import { CRM_STORAGE_KEYS } from './crmStorage';
import { STORED_ACTIVITY, STORED_COMPANY, STORED_CONTACT, STORED_DEAL } from './storedRecordSchemas';
import { usePersistentList } from './usePersistentList';

const byId = <T extends CrmRecord>(list: readonly T[]) => new Map(list.map((record) => [record.id, record]));
const OWNERS_BY_ID = byId(DEMO_OWNERS);

export function CrmProvider({ children }: { children: ReactNode }) {
  const [seeds] = useState(() => demoRecords());
  const [storageRefused, setStorageRefused] = useState(false);
  const refuse = useCallback(() => setStorageRefused(true), []);
  const [companies, setCompanies] = usePersistentList<CrmCompany>(CRM_STORAGE_KEYS.companies, seeds.companies, STORED_COMPANY, refuse);
  const [contacts, setContacts] = usePersistentList<CrmContact>(CRM_STORAGE_KEYS.contacts, seeds.contacts, STORED_CONTACT, refuse);
  const [deals, setDeals] = usePersistentList<CrmDeal>(CRM_STORAGE_KEYS.deals, seeds.deals, STORED_DEAL, refuse);
  const [activities, setActivities] = usePersistentList<CrmActivity>(CRM_STORAGE_KEYS.activities, seeds.activities, STORED_ACTIVITY, refuse);

  const companiesById = useMemo(() => byId(companies), [companies]);
  const contactsById = useMemo(() => byId(contacts), [contacts]);
  const dealsById = useMemo(() => byId(deals), [deals]);

  const actions = useMemo(
    () => ({
      addCompany: (company: CrmCompany) => setCompanies((list) => [company, ...list]),
      addContact: (contact: CrmContact) => setContacts((list) => [contact, ...list]),
      addDeal: (deal: CrmDeal) => setDeals((list) => [deal, ...list]),
      addActivity: (activity: CrmActivity) => setActivities((list) => [activity, ...list]),
      updateDeal: (id: string, patch: Partial<Omit<CrmDeal, 'id'>>) =>
        setDeals((list) => (list.some((deal) => deal.id === id) ? list.map((deal) => (deal.id === id ? { ...deal, ...patch } : deal)) : list)),
      toggleActivity: (id: string) =>
        setActivities((list) => list.map((activity) => (activity.id === id ? { ...activity, done: !activity.done } : activity))),
    }),
    [setCompanies, setContacts, setDeals, setActivities],
  );

  const value = useMemo<CrmData>(
    () => ({
      owners: DEMO_OWNERS,
      companies,
      contacts,
      deals,
      activities,
      owner: (id) => (id && OWNERS_BY_ID.get(id)) || DEMO_OWNERS[0],
      company: (id) => (id ? companiesById.get(id) : undefined),
      contact: (id) => (id ? contactsById.get(id) : undefined),
      deal: (id) => (id ? dealsById.get(id) : undefined),
      ...actions,
      storageRefused,
    }),
    [companies, contacts, deals, activities, companiesById, contactsById, dealsById, actions, storageRefused],
  );
  return <CrmContext.Provider value={value}>{children}</CrmContext.Provider>;
}
