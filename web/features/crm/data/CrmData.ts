import { createContext } from 'react';
import type { CrmActivity, CrmCompany, CrmContact, CrmDeal, CrmOwner } from '../model/crmRecords';

export interface CrmData {
  owners: CrmOwner[];
  companies: CrmCompany[];
  contacts: CrmContact[];
  deals: CrmDeal[];
  activities: CrmActivity[];
  /** Never nothing: an unknown id gives the first owner. */
  owner: (id: string | undefined) => CrmOwner;
  company: (id: string | undefined) => CrmCompany | undefined;
  contact: (id: string | undefined) => CrmContact | undefined;
  deal: (id: string | undefined) => CrmDeal | undefined;
  addCompany: (company: CrmCompany) => void;
  addContact: (contact: CrmContact) => void;
  addDeal: (deal: CrmDeal) => void;
  addActivity: (activity: CrmActivity) => void;
  updateDeal: (id: string, patch: Partial<Omit<CrmDeal, 'id'>>) => void;
  toggleActivity: (id: string) => void;
  /** True once the storage refused a write: changes from then on live only as long as the CRM is open. */
  storageRefused: boolean;
}

export const CrmContext = createContext<CrmData | null>(null);
